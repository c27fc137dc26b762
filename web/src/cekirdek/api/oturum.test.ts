import { describe, it, expect, vi } from "vitest";
import { sahteKopru, yanit, type Istek } from "../test/sahteKopru";
import type { HttpYaniti } from "../kopru";

async function ortam(cevapci: (i: Istek) => HttpYaniti | Promise<HttpYaniti>, token: string | null = null) {
  vi.resetModules();
  const kopru = await import("../kopru");
  const oturum = await import("./oturum");
  const istemci = await import("./istemci");
  const onbellek = await import("../veri/onbellek");
  const s = sahteKopru(cevapci);
  s.durum.token = token;
  kopru.bridgeAyarla(s.bridge);
  return { ...oturum, ...istemci, ...onbellek, ...s };
}

describe("401", () => {
  it("clears the token, then runs the listeners, then fails with AuthRequiredError", async () => {
    const sira: string[] = [];
    const m = await ortam(() => yanit(401, { error: "expired" }), "t1");
    m.useOturumStore.getState().ayarla(true);
    vi.mocked(m.bridge.secureToken.sil).mockImplementation(async () => {
      sira.push("sil");
      m.durum.token = null;
    });
    m.onUnauthorized(() => sira.push(`dinleyici, oturumVar=${m.useOturumStore.getState().oturumVar}`));
    const hata = await m.apiGet("/api/watchlist").catch((e) => {
      sira.push("hata");
      return e;
    });
    expect(sira).toEqual(["sil", "dinleyici, oturumVar=false", "hata"]);
    expect(hata).toBeInstanceOf(m.AuthRequiredError);
    expect(hata).toMatchObject({ name: "ApiError", status: 401, code: "AUTH_REQUIRED", message: "Oturumunuz sona erdi. Lütfen tekrar giriş yapın." });
    expect(m.durum.token).toBeNull();
    expect(m.istekler).toHaveLength(1);
  });

  it("still tells the listeners and fails with AuthRequiredError when deleting the token fails", async () => {
    const m = await ortam(() => yanit(401, {}), "t1");
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.mocked(m.bridge.secureToken.sil).mockRejectedValue("Kimlik deposu kilitli");
    const dinleyici = vi.fn();
    m.onUnauthorized(dinleyici);
    m.useOturumStore.getState().ayarla(true);
    await expect(m.apiGet("/api/me")).rejects.toBeInstanceOf(m.AuthRequiredError);
    expect(dinleyici).toHaveBeenCalledTimes(1);
    expect(m.useOturumStore.getState().oturumVar).toBe(false);
  });

  it("keeps a newer session's token when a 401 arrives for a request sent with the old one", async () => {
    let cevapla!: (y: HttpYaniti) => void;
    const m = await ortam((i) =>
      i.url.endsWith("/api/login") ? yanit(200, { token: "yeni" }) : new Promise((r) => (cevapla = r)),
      "eski",
    );
    const dinleyici = vi.fn();
    m.onUnauthorized(dinleyici);
    const gec = m.apiGet("/api/portfolio");
    await vi.waitFor(() => expect(m.istekler).toHaveLength(1));
    await m.login("demo", "demo123");
    m.oturumAyarla(true);
    cevapla(yanit(401, {}));
    await expect(gec).rejects.toBeInstanceOf(m.AuthRequiredError);
    expect(m.durum.token).toBe("yeni");
    expect(await m.getToken()).toBe("yeni");
    expect(dinleyici).not.toHaveBeenCalled();
    expect(m.useOturumStore.getState().oturumVar).toBe(true);
  });

  it("removes a listener through the returned function", async () => {
    const m = await ortam(() => yanit(401, {}), "t1");
    const dinleyici = vi.fn();
    const kaldir = m.onUnauthorized(dinleyici);
    kaldir();
    await expect(m.apiGet("/api/me")).rejects.toBeInstanceOf(m.AuthRequiredError);
    expect(dinleyici).not.toHaveBeenCalled();
  });

  it.each([
    ["/api/login", false],
    ["/api/login/", true],
    ["/api/me?sonra=/api/login", true],
  ])("exempts only the exact sign-in path (%s signs out: %s)", async (yol, cikis) => {
    const m = await ortam(() => yanit(401, { error: "Kullanıcı adı veya şifre hatalı." }), "t1");
    const dinleyici = vi.fn();
    m.onUnauthorized(dinleyici);
    const hata = await m.apiPost(yol, {}).catch((e: Error) => e);
    expect(hata).toMatchObject({ status: 401 });
    expect(hata instanceof m.AuthRequiredError).toBe(cikis);
    expect(dinleyici).toHaveBeenCalledTimes(cikis ? 1 : 0);
    expect(m.durum.token).toBe(cikis ? null : "t1");
    if (!cikis) expect((hata as Error).message).toBe("Kullanıcı adı veya şifre hatalı.");
  });
});

describe("login", () => {
  it("posts the credentials with the device name, stores the token and drops the previous account's entries", async () => {
    const m = await ortam(() => yanit(200, { token: "abc", user: "demo" }));
    m.queryClient.setQueryData(["me"], { username: "onceki" });
    m.queryClient.setQueryData(["watchlist"], [{ symbol: "THYAO" }]);
    m.queryClient.setQueryData(["ayarlar", "cihazlar"], []);
    m.queryClient.setQueryData(["portfolio-xray", "watchlist"], { n: 3 });
    m.queryClient.setQueryData(["ticker", "bist"], [{ symbol: "GARAN" }]);
    expect(await m.login("demo", " demo123 ")).toEqual({ token: "abc", user: "demo" });
    expect(JSON.parse(m.istekler[0].body!)).toEqual({ username: "demo", password: " demo123 ", device_name: "desktop_win" });
    expect(m.bridge.secureToken.kaydet).toHaveBeenCalledWith("abc");
    expect(await m.getToken()).toBe("abc");
    for (const k of [["me"], ["watchlist"], ["ayarlar", "cihazlar"], ["portfolio-xray", "watchlist"]]) expect(m.queryClient.getQueryData(k)).toBeUndefined();
    expect(m.queryClient.getQueryData(["ticker", "bist"])).toEqual([{ symbol: "GARAN" }]);
  });

  it.each([
    ["no token", { access_token: "abc" }],
    ["an empty token", { token: "" }],
    ["a token that is not a text", { token: 5 }],
    ["an empty record for a non-JSON answer", "tamam"],
  ])("fails on an answer with %s", async (_ad, govde) => {
    const m = await ortam(() => yanit(200, govde, typeof govde === "string" ? "text/plain" : "application/json"));
    await expect(m.login("demo", "demo123")).rejects.toBeInstanceOf(m.ApiError);
    expect(m.bridge.secureToken.kaydet).not.toHaveBeenCalled();
    expect(await m.getToken()).toBeNull();
  });

  it("fails with the credential store's error and caches no token", async () => {
    const m = await ortam(() => yanit(200, { token: "abc" }));
    vi.mocked(m.bridge.secureToken.kaydet).mockRejectedValue(new Error("Kimlik deposuna yazilamadi"));
    await expect(m.login("demo", "x")).rejects.toThrow("Kimlik deposuna yazilamadi");
    expect(await m.getToken()).toBeNull();
  });
});

describe("session", () => {
  it("oturumDenetle reads the store and sets oturumVar", async () => {
    const m = await ortam(() => yanit(200, {}));
    m.useOturumStore.getState().ayarla(true);
    expect(await m.oturumDenetle()).toBe(false);
    expect(m.useOturumStore.getState().oturumVar).toBe(false);
    m.durum.token = "t";
    expect(await m.oturumDenetle()).toBe(true);
    expect(m.useOturumStore.getState().oturumVar).toBe(true);
  });

  it("a failing read passes to the caller and leaves oturumVar alone", async () => {
    const m = await ortam(() => yanit(200, {}));
    vi.mocked(m.bridge.secureToken.oku).mockRejectedValue(new Error("okunamadi"));
    m.oturumAyarla(true);
    await expect(m.oturumDenetle()).rejects.toThrow("okunamadi");
    expect(m.useOturumStore.getState().oturumVar).toBe(true);
  });

  it("logout forgets the token in memory and in the store", async () => {
    const m = await ortam(() => yanit(200, {}), "t");
    expect(await m.getToken()).toBe("t");
    await m.logout();
    expect(await m.getToken()).toBeNull();
    expect(m.durum.token).toBeNull();
  });
});
