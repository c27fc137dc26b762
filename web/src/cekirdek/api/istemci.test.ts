import { describe, it, expect, vi, beforeEach, afterEach } from "vitest";
import { sahteKopru, yanit } from "../test/sahteKopru";
import type { HttpYaniti } from "../kopru";

async function ortam(cevaplar: (HttpYaniti | Error)[] | ((i: number) => HttpYaniti | Error), token: string | null = "t1") {
  vi.resetModules();
  const kopru = await import("../kopru");
  const istemci = await import("./istemci");
  let i = 0;
  const s = sahteKopru(() => {
    const c = typeof cevaplar === "function" ? cevaplar(i) : cevaplar[Math.min(i, cevaplar.length - 1)];
    i++;
    if (c instanceof Error) throw c;
    return c;
  });
  s.durum.token = token;
  kopru.bridgeAyarla(s.bridge);
  return { ...istemci, ...s };
}

const zamanAsimi = () => Object.assign(new Error("aborted"), { name: "AbortError" });

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("apiRequest", () => {
  it.each(["//evil.example/api", "/\\evil", "api/me", ""])("refuses the path %j before any request", async (yol) => {
    const m = await ortam([yanit(200, {})]);
    await expect(m.apiGet(yol)).rejects.toMatchObject({ name: "ApiError", status: 0, code: "INVALID_PATH", message: "Geçersiz istek yolu." });
    expect(m.istekler).toHaveLength(0);
  });

  it("retries a GET after 800 and 1600 ms and resolves with the third answer", async () => {
    const m = await ortam([yanit(503, {}), yanit(503, {}), yanit(200, { fiyat: 1 })]);
    const p = m.apiGet("/api/market/bist");
    await vi.advanceTimersByTimeAsync(0);
    expect(m.istekler).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(799);
    expect(m.istekler).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(m.istekler).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(1599);
    expect(m.istekler).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(1);
    await expect(p).resolves.toEqual({ fiyat: 1 });
    expect(m.istekler).toHaveLength(3);
    expect(m.istekler[0].url).toBe(m.apiBaseUrl + "/api/market/bist");
  });

  it("fails after exactly three requests answered 503, with the last ApiError", async () => {
    const m = await ortam([yanit(503, { error: "bakımda" })]);
    const p = m.apiGet("/api/x");
    const sonuc = expect(p).rejects.toMatchObject({ name: "ApiError", status: 503, message: "bakımda" });
    await vi.runAllTimersAsync();
    await sonuc;
    expect(m.istekler).toHaveLength(3);
  });

  it.each([
    ["a POST answered 503", "POST", yanit(503, {}), 503, "Sunucu hatası (503)"],
    ["a DELETE answered 500", "DELETE", yanit(500, "<html>"), 500, "Sunucu hatası (500)"],
    ["a GET answered 404 with a short error", "GET", yanit(404, { error: "Hisse bulunamadı" }), 404, "Hisse bulunamadı"],
    ["an error of 300 characters", "GET", yanit(404, { error: "x".repeat(300) }), 404, "Sunucu hatası (404)"],
    ["error null and a message", "GET", yanit(422, { error: null, message: "Eksik alan" }), 422, "Eksik alan"],
    ["an error that is not a text", "GET", yanit(400, { error: { kod: 1 }, message: "yedek" }), 400, "Sunucu hatası (400)"],
    ["a body that is not JSON", "GET", yanit(400, "Bad Request", "text/plain"), 400, "Sunucu hatası (400)"],
    ["a body that is a list", "GET", yanit(409, ["hata"]), 409, "Sunucu hatası (409)"],
  ] as const)("tries %s once", async (_ad, method, cevap, status, message) => {
    const m = await ortam([cevap]);
    await expect(m.apiRequest("/api/x", { method })).rejects.toMatchObject({ name: "ApiError", status, message });
    expect(m.istekler).toHaveLength(1);
  });

  it("ends in a time-out message after three timed-out attempts", async () => {
    const m = await ortam([zamanAsimi()]);
    const p = m.apiGet("/api/x");
    const sonuc = expect(p).rejects.toMatchObject({ name: "NetworkError", message: "İstek zaman aşımına uğradı." });
    await vi.runAllTimersAsync();
    await sonuc;
    expect(m.istekler).toHaveLength(3);
    expect(m.bridge.httpFetch).toHaveBeenCalledWith(expect.any(String), expect.objectContaining({ timeoutMs: 30000 }));
  });

  it("reports the last transport failure: a broken connection after a time-out", async () => {
    const m = await ortam([zamanAsimi(), zamanAsimi(), new TypeError("Failed to fetch")]);
    const p = m.apiGet("/api/x");
    const sonuc = expect(p).rejects.toMatchObject({ name: "NetworkError", message: "İnternet bağlantınızı kontrol edin." });
    await vi.runAllTimersAsync();
    await sonuc;
  });

  it("sends one token on every attempt even when it changes meanwhile", async () => {
    const m = await ortam([yanit(502, {}), yanit(502, {}), yanit(200, {})], "eski");
    const jeton = await import("./jeton");
    const p = m.apiGet("/api/x");
    await vi.advanceTimersByTimeAsync(0);
    jeton.setToken("yeni");
    await vi.runAllTimersAsync();
    await p;
    expect(m.istekler.map((i) => i.headers.Authorization)).toEqual(["Bearer eski", "Bearer eski", "Bearer eski"]);
    expect(m.bridge.secureToken.oku).toHaveBeenCalledTimes(1);
  });

  it("sends no Authorization without a token, and a JSON body only when given", async () => {
    const m = await ortam([yanit(200, {})], null);
    await m.apiGet("/api/x");
    await m.apiPost("/api/y", { a: 1 });
    await m.apiPost("/api/z");
    expect(m.istekler[0].headers).toEqual({ Accept: "application/json" });
    expect(m.istekler[1]).toMatchObject({ method: "POST", body: '{"a":1}', headers: { "Content-Type": "application/json" } });
    expect(m.istekler[2].body).toBeUndefined();
    expect(m.istekler[2].headers["Content-Type"]).toBeUndefined();
  });

  it("reads success bodies tolerantly and answers a non-JSON success with an empty record", async () => {
    const m = await ortam((i) =>
      [
        yanit(200, '{"a":NaN,"b":-Infinity,"c":[Infinity],"d":"NaN ve -Infinity"}', "application/json; charset=utf-8"),
        yanit(200, "<html>tamam</html>", "text/html"),
      ][i],
    );
    expect(await m.apiGet("/api/x")).toEqual({ a: null, b: null, c: [null], d: "NaN ve -Infinity" });
    expect(await m.apiGet("/api/y")).toEqual({});
  });

  it.each([
    ["POST", 204, "application/json"],
    ["DELETE", 204, ""],
    ["POST", 201, "application/json; charset=utf-8"],
    ["DELETE", 200, "application/json"],
    ["POST", 200, "text/plain"],
  ] as const)("answers a %s with %i and an empty body (type %j) as a success without value, asked once", async (method, status, tur) => {
    const m = await ortam([yanit(status, undefined, tur)]);
    await expect(m.apiRequest("/api/watchlist/THYAO", { method })).resolves.toEqual({});
    expect(m.istekler).toHaveLength(1);
  });

  it("retries a success body that does not parse and then reports a connection failure", async () => {
    const m = await ortam([yanit(200, "{kırık")]);
    const p = m.apiGet("/api/x");
    const sonuc = expect(p).rejects.toMatchObject({ name: "NetworkError", message: "İnternet bağlantınızı kontrol edin." });
    await vi.runAllTimersAsync();
    await sonuc;
    expect(m.istekler).toHaveLength(3);
  });
});

describe("toleransliJson", () => {
  it.each([
    ['{"a":NaN}', { a: null }],
    ["[-Infinity, Infinity, 1]", [null, null, 1]],
    ['{"ad":"NaN","not":"Infinity değil \\" NaN"}', { ad: "NaN", not: 'Infinity değil " NaN' }],
    ['{"x":NaN,"ad":"-Infinity"}', { x: null, ad: "-Infinity" }],
    ['{"NaNa":1,"v":NaN}', { NaNa: 1, v: null }],
  ])("reads %s", async (metin, beklenen) => {
    const { toleransliJson } = await import("./json");
    expect(toleransliJson(metin)).toEqual(beklenen);
  });

  it.each(["{oops", '{"a":NaNx}', '{"a":"açık'])("still refuses %s", async (metin) => {
    const { toleransliJson } = await import("./json");
    expect(() => toleransliJson(metin)).toThrow();
  });
});
