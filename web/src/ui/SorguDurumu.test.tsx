import { afterEach, describe, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render } from "@testing-library/react";
import { SorguDurumu, sorguHali, type SorguBilgisi } from "./SorguDurumu";
import { hicAlanYok } from "../cekirdek/veri/okuyucu";
import { sozluk } from "../cekirdek/metin/sozluk";
import { kitMetinleri } from "./metinler";

afterEach(cleanup);

const sorgu = <T,>(p: Partial<SorguBilgisi<T>>): SorguBilgisi<T> => ({
  data: undefined, isPending: false, isError: false, error: null, fetchStatus: "idle", refetch: vi.fn(), ...p,
});
const yukleniyor = sorgu<unknown>({ isPending: true, fetchStatus: "fetching" });
const pasif = sorgu<unknown>({ isPending: true, fetchStatus: "idle" });
const hata = sorgu<unknown>({ isError: true, error: new Error("Sunucu 502 döndü") });
const veri = (d: unknown) => sorgu<unknown>({ data: d });
const oturumlu = { oturumVar: true, kontrolBitti: true };

describe("sorguHali", () => {
  test.each<[string, SorguBilgisi<unknown>, Parameters<typeof sorguHali>[1], string]>([
    ["fetching without data", yukleniyor, {}, "yukleniyor"],
    ["disabled without data is not loading", pasif, {}, "pasif"],
    ["error without data", hata, {}, "hata"],
    ["a failed refetch keeps the data", { ...hata, data: [1] }, {}, "veri"],
    ["a failed refetch with hataOnce", { ...hata, data: [1] }, { hataOnce: true }, "hata"],
    ["data the screen calls empty", veri([]), { bosMu: (d) => (d as unknown[]).length === 0 }, "bos"],
    ["data", veri([1]), { bosMu: (d) => (d as unknown[]).length === 0 }, "veri"],
    ["session check running", veri([1]), { oturum: { oturumVar: false, kontrolBitti: false } }, "kontrol"],
    ["no session", hata, { oturum: { oturumVar: false, kontrolBitti: true } }, "oturum-yok"],
    ["session open", veri([1]), { oturum: oturumlu }, "veri"],
  ])("%s", (_, s, a, beklenen) => {
    expect(sorguHali(s, a)).toBe(beklenen);
  });
});

describe("SorguDurumu", () => {
  const ciz = (s: SorguBilgisi<unknown>, ek: Record<string, unknown> = {}) =>
    render(
      <SorguDurumu
        sorgu={s}
        iskelet={{ satir: 3, kolonlar: [40, 40] }}
        hata={{ baslik: "Liste alınamadı" }}
        bos={<p>BOŞ</p>}
        oturumYok={<p>OTURUM</p>}
        bosMu={(d) => hicAlanYok(d, ["price"])}
        {...ek}
      >
        {(d) => <p>VERİ {JSON.stringify(d)}</p>}
      </SorguDurumu>,
    );

  test("loading shows the skeleton with the screen's settings", () => {
    const { container } = ciz(yukleniyor);
    expect(container.querySelectorAll(".iskelet-satir")).toHaveLength(3);
    expect(container.querySelectorAll(".iskelet-blok")).toHaveLength(6);
  });

  test("an error shows the title, the error's message and a retry that refetches", () => {
    const { getByText, getByRole } = ciz(hata);
    getByText("Liste alınamadı");
    getByText("Sunucu 502 döndü");
    fireEvent.click(getByRole("button", { name: "Tekrar dene" }));
    expect(hata.refetch).toHaveBeenCalled();
  });

  test("a fixed sub-line and the default title; no retry when asked", () => {
    const { getByText, queryByRole } = ciz(hata, { hata: { alt: "Sabit alt satır.", tekrarYok: true } });
    getByText(kitMetinleri.hata);
    getByText("Sabit alt satır.");
    expect(queryByRole("button")).toBeNull();
    expect([kitMetinleri.hata, kitMetinleri.tekrarDene]).toEqual([sozluk["ortak.hata"], sozluk["ortak.tekrarDene"]]);
  });

  test("an answer with none of the fields read (a non-JSON body read as a record) is the empty state", () => {
    expect(ciz(veri({})).container.textContent).toBe("BOŞ");
    cleanup();
    expect(ciz(veri({ price: 5 })).container.textContent).toBe('VERİ {"price":5}');
  });

  test("no session shows its own state; a disabled query shows the empty state unless given its own", () => {
    expect(ciz(yukleniyor, { oturum: { oturumVar: false, kontrolBitti: true } }).container.textContent).toBe("OTURUM");
    cleanup();
    expect(ciz(pasif).container.textContent).toBe("BOŞ");
    cleanup();
    expect(ciz(pasif, { pasif: <p>SEÇİN</p> }).container.textContent).toBe("SEÇİN");
  });
});
