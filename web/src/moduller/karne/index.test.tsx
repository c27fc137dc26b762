import { afterEach, beforeAll, beforeEach, expect, test } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import KarneEkrani from "./index";

const s = sahteKopru();
beforeAll(() => bridgeAyarla(s.bridge));
let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.durum.token = "t";
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<QueryClientProvider client={client}><KarneEkrani /></QueryClientProvider>);
const BEKLE = { timeout: 10_000 };

test("horizons that are not a plain object mean none: the empty state, no horizon bar", async () => {
  s.durum.cevapci = () => yanit(200, { horizons: [{ aylik: { agirliklar: { a: 1 } } }], n_stocks: 3 });
  ac();
  await waitFor(() => expect(screen.getByText("Ölçüm satırı yok")).toBeTruthy(), BEKLE);
  expect(document.querySelectorAll(".kr-ufuk")).toHaveLength(0);
});

test("service texts stay text; only text or number range ends are shown", async () => {
  s.durum.cevapci = () =>
    yanit(200, {
      horizons: { x: { gun: 5, agirliklar: { "<i>m</i>": 0.5 }, anlamli_metrik: "<i>m</i>" } },
      date_range: [{ toString: "2019" }, "2026-01-01"],
      yontem: "<img src=x onerror=alert(1)>",
      uyari: { html: "<b>x</b>" },
    });
  ac();
  await waitFor(() => expect(screen.getByRole("table", { name: "Metrik isabet tablosu" })).toBeTruthy(), BEKLE);
  expect(document.querySelector(".kr-kunye")!.textContent).toBe("BIST · X · 5 İŞLEM GÜNÜ");
  expect(document.querySelector(".kr-blok p")!.textContent).toBe("<img src=x onerror=alert(1)>");
  expect(document.querySelector("img, i, b")).toBeNull();
  expect([...document.querySelectorAll(".kr-blok-baslik")].map((e) => e.textContent)).toEqual(["YÖNTEM"]);
  expect(document.querySelector(".kr-hukum-metin")!.textContent).toBe("1 metriğin hiçbiri anlamlılık eşiğini geçmedi; ağırlıklar tabanda kaldı.");
});
