import { afterEach, beforeAll, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { bridgeAyarla, mockBridge } from "../../cekirdek/kopru";
import { oturumAyarla, useOturumStore } from "../../cekirdek/api/oturum";
import { queryClient } from "../../cekirdek/veri/onbellek";
import { UstSerit } from "./UstSerit";

const profil = vi.hoisted(() => ({ durum: { data: undefined as unknown, isError: false } }));
vi.mock("../../cekirdek/veri/sorgular", async (asil) => ({
  ...(await asil<typeof import("../../cekirdek/veri/sorgular")>()),
  useMe: () => profil.durum,
}));

const kopru = mockBridge();
beforeAll(() => {
  bridgeAyarla(kopru);
  globalThis.ResizeObserver ??= class { observe() {} unobserve() {} disconnect() {} };
});
afterEach(cleanup);

const onAra = vi.fn();
const onCikis = vi.fn();

function serit(oturum: boolean, durum: Partial<typeof profil.durum> = {}) {
  oturumAyarla(oturum);
  profil.durum = { data: undefined, isError: false, ...durum };
  onAra.mockClear();
  onCikis.mockClear();
  render(
    <QueryClientProvider client={queryClient}>
      <UstSerit onAra={onAra} onCikis={onCikis} />
    </QueryClientProvider>,
  );
  return screen.getByRole("button", { expanded: false });
}

// The menu kit loads on the first wish to open the menu.
async function menuyuAc(hesap: HTMLElement) {
  fireEvent.keyDown(hesap, { key: "Enter" });
  return screen.findByRole("menu", {}, { timeout: 10_000 });
}

describe("account menu", () => {
  test.each([
    ["the profile", true, { data: { username: "demo", email: "demo@quorvin.local" } }, "demo", ["demo@quorvin.local"]],
    ["no profile yet", true, {}, "Hesap", []],
    ["a failed profile", true, { isError: true }, "Hesap", ["Profil bilgisi alınamadı. Bağlantınızı kontrol edin."]],
    ["a malformed profile", true, { data: { username: { ad: "x" }, email: 5 } }, "Hesap", []],
    ["no session", false, {}, "Oturum gerekli", ["Hesap bilgilerini görmek için giriş yapın."]],
  ])("with %s", async (_, oturum, durum, ad, altlar) => {
    const hesap = serit(oturum, durum);
    expect(hesap.textContent).toBe(ad);
    expect(hesap.getAttribute("aria-haspopup")).toBe("menu");
    const menu = await menuyuAc(hesap);
    expect(screen.getByRole("button", { expanded: true }).textContent).toBe(ad);
    expect(menu.querySelector(".k-menu-ad")!.textContent).toBe(ad);
    expect(Array.from(menu.querySelectorAll(".k-menu-alt")).map((e) => e.textContent)).toEqual(altlar);
    expect(screen.getByRole("menuitem").textContent).toBe(oturum ? "Çıkış" : "Giriş yap");
  });

  test("the search button opens the palette", () => {
    serit(true);
    fireEvent.click(screen.getByRole("button", { name: "Ara veya komut çalıştır" }));
    expect(onAra).toHaveBeenCalledTimes(1);
  });

  test("'Giriş yap' goes to the sign-in form", async () => {
    await menuyuAc(serit(false));
    fireEvent.click(screen.getByRole("menuitem"));
    expect(onCikis).toHaveBeenCalledTimes(1);
  });

  test.each([
    ["works", undefined],
    ["fails", new Error("kimlik deposu kilitli")],
  ])("'Çıkış' shows the sign-in form only once deleting the token has settled, also when it %s", async (_, hata) => {
    let bitir!: () => void;
    vi.spyOn(kopru.secureToken, "sil").mockImplementation(
      () => new Promise<void>((coz, reddet) => { bitir = () => (hata ? reddet(hata) : coz()); }),
    );
    queryClient.setQueryData(["me"], { username: "demo" });
    await menuyuAc(serit(true));
    fireEvent.click(screen.getByRole("menuitem"));
    expect(screen.queryByRole("menu")).toBeNull();
    await act(async () => { await Promise.resolve(); });
    expect(kopru.secureToken.sil).toHaveBeenCalled();
    expect(onCikis).not.toHaveBeenCalled();
    await act(async () => bitir());
    await waitFor(() => expect(onCikis).toHaveBeenCalledTimes(1));
    expect(useOturumStore.getState().oturumVar).toBe(false);
    expect(queryClient.getQueryData(["me"])).toBeUndefined();
  });
});
