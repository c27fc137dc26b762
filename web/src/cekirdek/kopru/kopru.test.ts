import { describe, it, expect, vi, beforeEach, afterEach } from "vitest";
import type { IndirmeIlerlemesi } from "./tipler";

type Isleyici = (args: Record<string, unknown>) => unknown;

/** A stand-in for the shell's channel: records every call, answers from a table. */
function sahteKanal(isleyiciler: Record<string, Isleyici> = {}) {
  const cagrilar: { komut: string; args: Record<string, unknown> }[] = [];
  const geri = new Map<number, (v: unknown) => void>();
  let sonId = 0;
  const kanal = {
    cagrilar,
    geri,
    invoke: vi.fn(async (komut: string, args: Record<string, unknown> = {}) => {
      cagrilar.push({ komut, args });
      const f = isleyiciler[komut];
      if (!f) return null;
      return f(args);
    }),
    geriCagirim: (fn: (v: unknown) => void) => {
      geri.set(++sonId, fn);
      return sonId;
    },
    geriCagirimSil: (id: number) => void geri.delete(id),
  };
  (window as unknown as { __QUORVIN__?: unknown }).__QUORVIN__ = kanal;
  return kanal;
}

const b64 = (s: string) => btoa(String.fromCharCode(...new TextEncoder().encode(s)));
const komutlar = (k: ReturnType<typeof sahteKanal>) => k.cagrilar.map((c) => c.komut);

async function taze() {
  vi.resetModules();
  return import("./index");
}

beforeEach(() => {
  delete (window as unknown as { __QUORVIN__?: unknown }).__QUORVIN__;
  localStorage.clear();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("kurulum", () => {
  it("installs the native bridge inside the shell and the mock in a browser", async () => {
    const k = sahteKanal({ "app.version": () => "0.2.3" });
    let m = await taze();
    expect(m.masaustuMu()).toBe(true);
    m.bridgeKur(true);
    expect(await m.bridgeAl().appVersion()).toBe("0.2.3");
    expect(komutlar(k)).toEqual(["app.version"]);

    delete (window as unknown as { __QUORVIN__?: unknown }).__QUORVIN__;
    m = await taze();
    expect(m.masaustuMu()).toBe(false);
    m.bridgeKur(false);
    expect(await m.bridgeAl().appVersion()).toBe("0.0.0-mock");
  });

  it("refuses the mock in the desktop build when the native channel is missing", async () => {
    const m = await taze();
    expect(() => m.bridgeKur(true)).toThrow(m.KOPRU_YOK_MESAJI);
    expect(() => m.bridgeAl()).toThrow(/^DesktopBridge ayarlanmadi — /);
  });

  it("keeps the first bridge when installed twice", async () => {
    const m = await taze();
    const ilk = m.mockBridge();
    m.bridgeAyarla(ilk);
    expect(() => m.bridgeAyarla(m.mockBridge())).toThrow(
      "DesktopBridge zaten ayarlandi — bridgeAyarla tek kez cagrilmali.",
    );
    expect(m.bridgeAl()).toBe(ilk);
  });
});

describe("yerelBridge.httpFetch", () => {
  it("sends method, header pairs, a base64 body and the time-out in one call; returns status, lower-cased headers and text", async () => {
    const k = sahteKanal({
      "http.fetch": () => ({ status: 404, statusText: "Not Found", url: "", headers: [["Content-Type", "application/json"]], text: '{"error":"yok ş"}' }),
    });
    const { yerelBridge } = await taze();
    const y = await yerelBridge().httpFetch("https://x/api/a", {
      method: "POST",
      headers: { Accept: "application/json" },
      body: '{"ad":"ç"}',
      timeoutMs: 9000,
    });
    expect(y).toEqual({ ok: false, status: 404, headers: { "content-type": "application/json" }, bodyText: '{"error":"yok ş"}' });
    expect(komutlar(k)).toEqual(["http.fetch"]);
    expect(k.cagrilar[0].args).toEqual({
      method: "POST",
      url: "https://x/api/a",
      headers: [["Accept", "application/json"]],
      body: b64('{"ad":"ç"}'),
      timeout: 9000,
      whole: true,
    });
  });

  it("tells the shell the answer of a held body has come, then reads it from its one-time path as bytes", async () => {
    const olaylar: string[] = [];
    sahteKanal({
      "http.fetch": () => ({ status: 200, headers: [], bodyUrl: "/__govde/abc" }),
      "http.body_ack": (a) => void olaylar.push("ack " + String(a.bodyUrl)),
    });
    vi.stubGlobal("fetch", vi.fn(async (adres: string) => {
      olaylar.push("oku " + adres);
      return new Response(new TextEncoder().encode('{"a":"büyük"}'));
    }));
    const { yerelBridge } = await taze();
    const y = await yerelBridge().httpFetch("https://x/");
    expect(y).toMatchObject({ ok: true, status: 200, bodyText: '{"a":"büyük"}' });
    expect(olaylar).toEqual(["ack /__govde/abc", "oku /__govde/abc"]);
    vi.unstubAllGlobals();
  });

  it("acknowledges a held body whose answer comes after the time-out, without reading it", async () => {
    vi.useFakeTimers();
    let yanitla!: (y: unknown) => void;
    const k = sahteKanal({ "http.fetch": () => new Promise((r) => (yanitla = r)) });
    const okuma = vi.fn();
    vi.stubGlobal("fetch", okuma);
    const { yerelBridge } = await taze();
    const p = yerelBridge().httpFetch("https://x/", { timeoutMs: 500 });
    const sonuc = expect(p).rejects.toMatchObject({ name: "AbortError" });
    await vi.advanceTimersByTimeAsync(500);
    await sonuc;
    yanitla({ status: 200, headers: [], bodyUrl: "/__govde/gec" });
    await vi.advanceTimersByTimeAsync(0);
    expect(k.cagrilar.at(-1)).toEqual({ komut: "http.body_ack", args: { bodyUrl: "/__govde/gec" } });
    expect(okuma).not.toHaveBeenCalled();
    vi.unstubAllGlobals();
  });

  it("gives an empty text for an answer without a body and sends no body for an empty one", async () => {
    const k = sahteKanal({ "http.fetch": () => ({ status: 204, headers: [], text: "" }) });
    const { yerelBridge } = await taze();
    const y = await yerelBridge().httpFetch("https://x/", { body: "" });
    expect(y).toMatchObject({ ok: true, status: 204, bodyText: "" });
    expect(k.cagrilar[0].args.body).toBeNull();
    expect(k.cagrilar[0].args.method).toBe("GET");
  });

  it("fails with AbortError on a time-out", async () => {
    vi.useFakeTimers();
    sahteKanal({ "http.fetch": () => new Promise(() => {}) });
    const { yerelBridge } = await taze();
    const p = yerelBridge().httpFetch("https://x/", { timeoutMs: 500 });
    const sonuc = expect(p).rejects.toMatchObject({ name: "AbortError" });
    await vi.advanceTimersByTimeAsync(500);
    await sonuc;
  });

  it.each([
    ["an error object", () => Promise.reject(new Error("baglanti koptu")), "baglanti koptu"],
    ["a text", () => Promise.reject("izin yok"), "izin yok"],
    ["an empty text", () => Promise.reject(""), "HTTP köprüsü yanıt vermedi"],
  ])("carries the message of %s", async (_ad, hata, mesaj) => {
    sahteKanal({ "http.fetch": hata });
    const { yerelBridge } = await taze();
    await expect(yerelBridge().httpFetch("https://x/")).rejects.toThrow(new Error(mesaj));
  });
});

describe("yerelBridge store, token and notifications", () => {
  it("loads the store file once and reads back what was set", async () => {
    const veriler = new Map<string, unknown>();
    const k = sahteKanal({
      "store.load": () => new Promise((r) => setTimeout(() => r(3), 5)),
      "store.get": (a) => [veriler.get(a.key as string) ?? null, veriler.has(a.key as string)],
      "store.set": (a) => void veriler.set(a.key as string, a.value),
    });
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    const [ilk, ikinci] = await Promise.all([b.storeGet("calisma_alani"), b.storeGet("calisma_alani")]);
    expect([ilk, ikinci]).toEqual([null, null]);
    await b.storeSet("calisma_alani", { bolunmus: true });
    expect(await b.storeGet("calisma_alani")).toEqual({ bolunmus: true });
    expect(komutlar(k).filter((c) => c === "store.load")).toHaveLength(1);
    expect(k.cagrilar[0].args).toEqual({ path: "tercihler.json", options: { autoSave: true } });
    expect(komutlar(k)).not.toContain("store.save");
  });

  it("reads the token or null and saves it with the fixed account name", async () => {
    let kayit: unknown = null;
    const k = sahteKanal({ token_oku: () => kayit, token_kaydet: () => null });
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    expect(await b.secureToken.oku()).toBeNull();
    kayit = { kullanici: "quorvin_session_token" };
    expect(await b.secureToken.oku()).toBeNull();
    kayit = { token: "abc", kullanici: "quorvin_session_token" };
    expect(await b.secureToken.oku()).toBe("abc");
    await b.secureToken.kaydet("t1");
    expect(k.cagrilar.at(-1)).toEqual({ komut: "token_kaydet", args: { token: "t1", kullanici: "quorvin_session_token" } });
  });

  it("shows a notification only when permitted and never fails on a refusal", async () => {
    const gosterilen: string[] = [];
    class SahteBildirim {
      static permission: NotificationPermission = "denied";
      static requestPermission = vi.fn(async () => "denied" as NotificationPermission);
      constructor(baslik: string, o: { body: string }) {
        gosterilen.push(`${baslik}|${o.body}`);
      }
    }
    vi.stubGlobal("Notification", SahteBildirim);
    let izin = false;
    sahteKanal({ "notification.is_permission_granted": () => izin });
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    await expect(b.notify("Alarm", "THYAO")).resolves.toBeUndefined();
    expect(gosterilen).toEqual([]);

    SahteBildirim.permission = "default";
    izin = true;
    await b.notify("Alarm", "GARAN");
    expect(gosterilen).toEqual(["Alarm|GARAN"]);
    vi.unstubAllGlobals();
  });
});

describe("yerelBridge.updater", () => {
  function guncellemeKanali(olaylar: unknown[], kur: () => unknown = () => null, bulunan: unknown = { rid: 9, version: "0.3.0", body: "" }) {
    const k = sahteKanal({
      "updater.check": () => bulunan,
      "updater.download_and_install": (a) => {
        const fn = k.geri.get(a.onEvent as number)!;
        for (const o of olaylar) fn(o);
        return kur();
      },
      "process.restart": () => null,
    });
    return k;
  }

  it("refuses to apply before a check found something", async () => {
    const k = guncellemeKanali([], () => null, null);
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    const mesaj = "Once updater.kontrol() cagrilmali — bekleyen guncelleme yok.";
    await expect(b.updater.uygula()).rejects.toThrow(mesaj);
    expect(await b.updater.kontrol()).toBeNull();
    await expect(b.updater.uygula()).rejects.toThrow(mesaj);
    expect(komutlar(k)).not.toContain("process.restart");
  });

  it("reports progress of unknown size as nulls, ending at the sum of the chunks", async () => {
    const k = guncellemeKanali([
      { event: "Started", data: { contentLength: null } },
      { event: "Progress", data: { chunkLength: 300 } },
      { event: "Progress", data: {} },
      { event: "Progress", data: { chunkLength: 200 } },
      { event: "Finished" },
    ]);
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    expect(await b.updater.kontrol()).toEqual({ surum: "0.3.0", notlar: null });
    const raporlar: IndirmeIlerlemesi[] = [];
    await b.updater.uygula((r) => raporlar.push(r));
    expect(raporlar.every((r) => r.toplamBayt === null && r.yuzde === null)).toBe(true);
    expect(raporlar.at(-1)!.inenBayt).toBe(500);
    expect(komutlar(k).at(-1)).toBe("process.restart");
  });

  it("ends a download of known size at 100 percent", async () => {
    guncellemeKanali([
      { event: "Started", data: { contentLength: 1000 } },
      { event: "Progress", data: { chunkLength: 333 } },
      { event: "Progress", data: { chunkLength: 600 } },
      { event: "Finished" },
    ]);
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    await b.updater.kontrol();
    const yuzdeler: (number | null)[] = [];
    await b.updater.uygula((r) => yuzdeler.push(r.yuzde));
    expect(yuzdeler).toEqual([0, 33, 93, 100]);
  });

  it("does not restart when the installation fails", async () => {
    const k = guncellemeKanali([], () => Promise.reject("imza gecersiz"));
    const { yerelBridge } = await taze();
    const b = yerelBridge();
    await b.updater.kontrol();
    await expect(b.updater.uygula()).rejects.toBe("imza gecersiz");
    expect(komutlar(k)).not.toContain("process.restart");
    expect(k.geri.size).toBe(0);
  });
});

describe("mockBridge", () => {
  it("keeps the token and stored values in local storage; bad JSON reads as null", async () => {
    const { mockBridge } = await taze();
    const b = mockBridge();
    expect(await b.secureToken.oku()).toBeNull();
    await b.secureToken.kaydet("t");
    expect(localStorage.getItem("quorvin_mock_session_token")).toBe("t");
    await b.secureToken.sil();
    expect(await b.secureToken.oku()).toBeNull();

    expect(await b.storeGet("calisma_alani")).toBeNull();
    await b.storeSet("calisma_alani", [1, 2]);
    expect(localStorage.getItem("quorvin_mock_store_calisma_alani")).toBe("[1,2]");
    expect(await b.storeGet("calisma_alani")).toEqual([1, 2]);
    localStorage.setItem("quorvin_mock_store_bozuk", "{oops");
    expect(await b.storeGet("bozuk")).toBeNull();
  });

  it("logs a notification without permission and never asks", async () => {
    const log = vi.spyOn(console, "info").mockImplementation(() => {});
    const { mockBridge } = await taze();
    await mockBridge().notify("Alarm", "");
    await mockBridge().notify("Alarm", "THYAO 300");
    expect(log.mock.calls).toEqual([["[mock notify] Alarm"], ["[mock notify] Alarm — THYAO 300"]]);
  });

  it("turns HTTP errors into results and a time-out into AbortError", async () => {
    const { mockBridge } = await taze();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response("yok", { status: 404, headers: { "X-Deneme": "1" } })),
    );
    expect(await mockBridge().httpFetch("http://x/")).toEqual({
      ok: false,
      status: 404,
      headers: { "content-type": "text/plain;charset=UTF-8", "x-deneme": "1" },
      bodyText: "yok",
    });
    vi.useFakeTimers();
    vi.stubGlobal(
      "fetch",
      vi.fn(
        (_u: string, o: RequestInit) =>
          new Promise((_, red) => o.signal!.addEventListener("abort", () => red(new DOMException("iptal", "AbortError")))),
      ),
    );
    const p = mockBridge().httpFetch("http://x/", { timeoutMs: 50 });
    const sonuc = expect(p).rejects.toMatchObject({ name: "AbortError" });
    await vi.advanceTimersByTimeAsync(50);
    await sonuc;
    vi.unstubAllGlobals();
  });

  it("cannot apply updates", async () => {
    const { mockBridge } = await taze();
    const b = mockBridge();
    expect(await b.updater.kontrol()).toBeNull();
    await expect(b.updater.uygula()).rejects.toThrow("Mock bridge guncelleme uygulayamaz — once kontrol() null dondu.");
  });
});
