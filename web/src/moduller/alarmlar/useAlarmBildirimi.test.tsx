import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { StrictMode, type ReactNode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru } from "../../cekirdek/test/sahteKopru";
import { BELLEK_ANAHTARI } from "./bildirim";
import { bildirimDurumMetni, useAlarmBildirimi } from "./useAlarmBildirimi";
import type { Alarm } from "./veri";

const s = sahteKopru();
beforeAll(() => bridgeAyarla(s.bridge));

let saklanan: unknown;
beforeEach(() => {
  saklanan = [];
  vi.mocked(s.bridge.storeGet).mockReset().mockImplementation(async () => saklanan as never);
  vi.mocked(s.bridge.storeSet).mockReset().mockImplementation(async (_, d) => void (saklanan = d));
  vi.mocked(s.bridge.notify).mockReset().mockResolvedValue(undefined);
});
afterEach(cleanup);

const alarm = (id: number, tetik: boolean): Alarm => ({
  id, ticker: `S${id}`, market: "bist", target_price: 10, condition: "above", note: null, is_active: true,
  triggered_at: tetik ? "2026-12-17T10:00:00Z" : null,
});

const kati = ({ children }: { children: ReactNode }) => <StrictMode>{children}</StrictMode>;

function kur(ilk: { liste: Alarm[]; zaman: number }) {
  return renderHook(({ liste, zaman }) => useAlarmBildirimi(liste, zaman), { wrapper: kati, initialProps: ilk });
}

describe("useAlarmBildirimi", () => {
  it("notifies a new fire once per arriving list, also under double effects", async () => {
    const { result, rerender } = kur({ liste: [alarm(1, false)], zaman: 0 });
    await waitFor(() => expect(result.current.durum).toBe("hazir"));
    rerender({ liste: [alarm(1, true)], zaman: 1000 });
    await waitFor(() => expect(result.current.durum).toBe("gonderildi"));
    rerender({ liste: [alarm(1, true)], zaman: 1000 });
    rerender({ liste: [alarm(1, true)], zaman: 2000 });
    await Promise.resolve();
    expect(s.bridge.notify).toHaveBeenCalledTimes(1);
    expect(s.bridge.notify).toHaveBeenCalledWith("Alarm tetiklendi — S1", "S1 hedefin üstüne çıktı. Hedef: 10,00 (BIST)");
    expect(saklanan).toEqual([1]);
    expect(result.current.sayi).toBe(1);
    expect(bildirimDurumMetni(result.current)).toMatch(/^Bildirim gönderildi · 1 alarm · \d\d:\d\d$/);
  });

  it("examines an identical list again when it arrives again (keyed on its time)", async () => {
    saklanan = null;
    const liste = [alarm(11, false)];
    const { result, rerender } = kur({ liste, zaman: 0 });
    await waitFor(() => expect(result.current.durum).toBe("hazir"));
    rerender({ liste, zaman: 1000 });
    await waitFor(() => expect(saklanan).toEqual([]));
    const ikinci = [alarm(11, true)];
    rerender({ liste: ikinci, zaman: 2000 });
    await waitFor(() => expect(s.bridge.notify).toHaveBeenCalledTimes(1));
  });

  it("records ids before the notification resolves, so a refetch in between sends nothing", async () => {
    let bitir!: () => void;
    vi.mocked(s.bridge.notify).mockImplementation(() => new Promise<void>((r) => (bitir = r)));
    const { result, rerender } = kur({ liste: [], zaman: 0 });
    await waitFor(() => expect(result.current.durum).toBe("hazir"));
    rerender({ liste: [alarm(21, true)], zaman: 1000 });
    rerender({ liste: [alarm(21, true)], zaman: 2000 });
    expect(s.bridge.notify).toHaveBeenCalledTimes(1);
    bitir();
    await waitFor(() => expect(result.current.durum).toBe("gonderildi"));
  });

  it("reads a failed memory as a first run and a failed notification as a closed channel", async () => {
    vi.mocked(s.bridge.storeGet).mockRejectedValue(new Error("yok"));
    vi.mocked(s.bridge.notify).mockRejectedValue(new Error("kapalı"));
    const { result, rerender } = kur({ liste: [], zaman: 0 });
    await waitFor(() => expect(result.current.durum).toBe("hazir"));
    rerender({ liste: [alarm(31, true)], zaman: 1000 });
    rerender({ liste: [alarm(31, true), alarm(32, true)], zaman: 2000 });
    await waitFor(() => expect(result.current.durum).toBe("kapali"));
    expect(s.bridge.notify).toHaveBeenCalledTimes(1);
    expect(s.bridge.storeSet).toHaveBeenLastCalledWith(BELLEK_ANAHTARI, [31, 32]);
  });

  it("two alert screens of one page notify a fire once", async () => {
    const a = kur({ liste: [], zaman: 0 });
    const b = kur({ liste: [], zaman: 0 });
    await waitFor(() => expect([a.result.current.durum, b.result.current.durum]).toEqual(["hazir", "hazir"]));
    a.rerender({ liste: [alarm(41, true)], zaman: 1000 });
    b.rerender({ liste: [alarm(41, true)], zaman: 1000 });
    await waitFor(() => expect(a.result.current.durum).toBe("gonderildi"));
    expect(s.bridge.notify).toHaveBeenCalledTimes(1);
  });

  it("two alert screens share one stored memory: each write keeps the other's ids", async () => {
    saklanan = [5];
    const a = kur({ liste: [], zaman: 0 });
    const b = kur({ liste: [], zaman: 0 });
    await waitFor(() => expect([a.result.current.durum, b.result.current.durum]).toEqual(["hazir", "hazir"]));
    a.rerender({ liste: [alarm(51, true)], zaman: 1000 });
    await waitFor(() => expect(saklanan).toEqual([5, 51]));
    b.rerender({ liste: [alarm(51, true), alarm(52, true)], zaman: 1000 });
    await waitFor(() => expect(saklanan).toEqual([5, 51, 52]));
    expect(s.bridge.notify).toHaveBeenCalledTimes(2);
    expect(s.bridge.notify).toHaveBeenLastCalledWith("Alarm tetiklendi — S52", expect.any(String));
  });
});
