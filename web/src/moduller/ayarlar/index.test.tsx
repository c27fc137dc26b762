import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, configure, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import type { IndirmeIlerlemesi } from "../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import AyarlarEkrani from "./index";

configure({ asyncUtilTimeout: 10_000 });
vi.setConfig({ testTimeout: 30_000 });

const s = sahteKopru();
const yenile = vi.fn();
beforeAll(() => {
  bridgeAyarla(s.bridge);
  Object.defineProperty(window, "location", { value: { ...window.location, reload: yenile }, writable: true });
});

const PROFIL = { username: "demo", email: "", referral_code: "", created_at: "2024-03-11T10:00:00" };
let logout: (i: Istek) => ReturnType<typeof yanit>;
let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.istekler.length = 0;
  logout = () => yanit(200, { ok: true });
  s.durum.cevapci = (i) => (i.url.endsWith("/api/me") ? yanit(200, PROFIL) : i.url.endsWith("/api/logout") ? logout(i) : yanit(200, []));
  s.durum.token = "qv_test";
  useOturumStore.getState().ayarla(true);
  yenile.mockClear();
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  render(
    <StrictMode>
      <QueryClientProvider client={client}>
        <AyarlarEkrani />
      </QueryClientProvider>
    </StrictMode>,
  );
}

describe("signing this device out", () => {
  it("bos → onay → calisiyor with both buttons disabled → signed-out view and a reload", async () => {
    let birak!: () => void;
    s.durum.cevapci = (i) => {
      if (i.url.endsWith("/api/me")) return yanit(200, PROFIL);
      if (i.url.endsWith("/api/logout")) return new Promise((coz) => (birak = () => coz(yanit(200, { ok: true }))));
      return yanit(200, []);
    };
    ac();
    fireEvent.click(await screen.findByRole("button", { name: "Çıkış yap" }));
    fireEvent.click(await screen.findByRole("button", { name: "Evet, çıkış yap" }));
    const onay = await screen.findByRole("button", { name: "İşleniyor…" });
    expect((onay as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("button", { name: "Vazgeç" }) as HTMLButtonElement).disabled).toBe(true);
    birak();
    await screen.findByText("Bu cihazın oturumu kapatıldı");
    screen.getByText("Oturum anahtarı hem sunucudan hem bu bilgisayardan silindi.");
    expect(s.durum.token).toBeNull();
    expect(useOturumStore.getState().oturumVar).toBe(false);
    expect(yenile).toHaveBeenCalledTimes(1);
    expect(s.istekler.filter((i) => i.url.endsWith("/api/logout")).map((i) => i.method)).toEqual(["POST"]);
  });

  it("a failing service still signs out here, says so and does not reload", async () => {
    logout = () => yanit(503, { error: "x" });
    ac();
    fireEvent.click(await screen.findByRole("button", { name: "Çıkış yap" }));
    fireEvent.click(await screen.findByRole("button", { name: "Evet, çıkış yap" }));
    await screen.findByText(/^Sunucuya ulaşılamadı: oturum anahtarı sunucuda iptal EDİLEMEDİ\. Anahtar bu bilgisayardan silindi/);
    expect(s.durum.token).toBeNull();
    expect(yenile).not.toHaveBeenCalled();
  });
});

describe("update flow", () => {
  const surumSekmesi = async () => fireEvent.click(await screen.findByRole("tab", { name: "Veri & sürüm" }));

  it("check → found with notes as text → installing with progress → classified error", async () => {
    vi.mocked(s.bridge.updater.kontrol).mockResolvedValueOnce({ surum: "0.2.4", notlar: "<b>kalın</b>\nikinci satır" });
    let ilerle!: (i: IndirmeIlerlemesi) => void;
    let reddet!: (e: Error) => void;
    vi.mocked(s.bridge.updater.uygula).mockImplementationOnce(
      (geri) =>
        new Promise((_, red) => {
          ilerle = geri!;
          reddet = red;
        }),
    );
    ac();
    await surumSekmesi();
    fireEvent.click(screen.getByRole("button", { name: "Güncellemeleri kontrol et" }));
    await screen.findByText("0.2.4");
    expect(document.querySelector(".ay-notlar")!.textContent).toBe("<b>kalın</b>\nikinci satır");
    expect(document.querySelector(".ay-notlar b")).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Şimdi güncelle" }));
    await screen.findByText("İndiriliyor…");
    expect((screen.getByRole("button", { name: "Güncellemeleri kontrol et" }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryByRole("progressbar")).toBeNull();
    ilerle({ inenBayt: 13_107_200, toplamBayt: 52_428_800, yuzde: 25 });
    await screen.findByText("İndiriliyor — %25 (12.5 MB / 50.0 MB)");
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("25");

    reddet(new Error("guncelleme kurulamadi: yeni surum denemede calismadi"));
    await screen.findByText(/^Güncelleme kurulamadı\. Paketi .+ adresinden elle indirip kurabilirsiniz\.$/);
    screen.getByText("Teknik ayrıntı: guncelleme kurulamadi: yeni surum denemede calismadi");
    screen.getByRole("button", { name: "Tekrar dene" });
    expect(screen.queryByRole("progressbar")).toBeNull();
  });

  it("a failed check is classified for the check stage; retry checks again", async () => {
    vi.mocked(s.bridge.updater.kontrol)
      .mockRejectedValueOnce(new Error("guncelleme sunucusuyla guvenli baglanti kurulamadi (tls)"))
      .mockResolvedValueOnce(null);
    ac();
    await surumSekmesi();
    fireEvent.click(screen.getByRole("button", { name: "Güncellemeleri kontrol et" }));
    await screen.findByText(/^Güncelleme sunucusuna bağlanılamadı\./);
    fireEvent.click(screen.getByRole("button", { name: "Tekrar dene" }));
    await waitFor(() => screen.getByText("Uygulama güncel — test en son sürüm."));
  });
});
