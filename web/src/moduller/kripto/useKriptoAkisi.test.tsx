import { StrictMode, type ReactNode } from "react";
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { useKriptoAkisi, type AkisSoketi } from "./useKriptoAkisi";

/** A socket the test drives by hand; it records whether it was closed. */
class SahteSoket implements AkisSoketi {
  onopen: AkisSoketi["onopen"] = null;
  onmessage: AkisSoketi["onmessage"] = null;
  onerror: AkisSoketi["onerror"] = null;
  onclose: AkisSoketi["onclose"] = null;
  kapali = false;
  constructor(readonly adres: string) {}
  close() {
    this.kapali = true;
  }
  ac() {
    this.onopen?.(new Event("open"));
  }
  gonder(metin: string) {
    this.onmessage?.(new MessageEvent("message", { data: metin }));
  }
  hata() {
    this.onerror?.(new Event("error"));
  }
  kapan() {
    this.kapali = true;
    this.onclose?.(new Event("close") as CloseEvent);
  }
}

let soketler: SahteSoket[];
const yap = (adres: string) => {
  const s = new SahteSoket(adres);
  soketler.push(s);
  return s;
};
const son = () => soketler[soketler.length - 1]!;
const acik = () => soketler.filter((s) => !s.kapali);
const fiyat = (s: string, c: number | string) => JSON.stringify({ stream: "", data: { s, c, P: "1", h: "1", l: "1", q: "1" } });

function kur(kip?: (p: { children: ReactNode }) => ReactNode) {
  let render = 0;
  const r = renderHook(
    () => {
      render++;
      return useKriptoAkisi("wss://akis.test:9443", yap);
    },
    kip ? { wrapper: kip } : undefined,
  );
  return { ...r, renderSayisi: () => render };
}

const ilerle = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => {
  soketler = [];
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("useKriptoAkisi", () => {
  test("batches messages: two prices within 250 ms give one publish with direction and counter", () => {
    const { result, renderSayisi } = kur();
    expect(result.current.durum).toBe("baglaniyor");
    expect(result.current.satirlar).toEqual([]);
    expect(son().adres).toMatch(/^wss:\/\/akis\.test:9443\/stream\?streams=btcusdt@ticker\//);
    act(() => son().ac());
    expect(result.current.durum).toBe("canli");

    const once = renderSayisi();
    act(() => {
      son().gonder(fiyat("BTCUSDT", "10"));
      son().gonder(fiyat("BTCUSDT", "11"));
    });
    expect(renderSayisi()).toBe(once);
    ilerle(250);
    expect(renderSayisi()).toBe(once + 1);
    const satirlar = result.current.satirlar;
    expect(satirlar).toHaveLength(31);
    expect(satirlar[0]).toMatchObject({ temel: "BTC", fiyat: 11, yon: 1, tik: 1 });
    expect(satirlar[1]).toMatchObject({ temel: "ETH", fiyat: 0, yon: 0, tik: 0 });

    act(() => son().gonder(fiyat("BTCUSDT", "11")));
    ilerle(250);
    expect(result.current.satirlar[0]).toMatchObject({ fiyat: 11, yon: 0, tik: 1 });

    // nothing new: no publish, no render
    const sonra = renderSayisi();
    ilerle(1000);
    expect(renderSayisi()).toBe(sonra);
  });

  test("unknown pairs and bad text change nothing", () => {
    const { result, renderSayisi } = kur();
    act(() => son().ac());
    act(() => son().gonder(fiyat("ETHUSDT", 5)));
    ilerle(250);
    const once = renderSayisi();
    const oncekiSatirlar = result.current.satirlar;
    act(() => {
      son().gonder(fiyat("DOGEBTC", 1));
      son().gonder("{bozuk metin");
      son().gonder(JSON.stringify({ result: null, id: 1 }));
    });
    ilerle(500);
    expect(renderSayisi()).toBe(once);
    expect(result.current.satirlar).toBe(oncekiSatirlar);
  });

  test("reconnects after 1, 2, 4, 8 and 15 s; an open resets the delay", () => {
    const { result } = kur();
    const bekleyisler: number[] = [];
    for (let i = 0; i < 6; i++) {
      const n = soketler.length;
      act(() => son().kapan());
      expect(result.current.durum).toBe("koptu");
      let t = 0;
      while (soketler.length === n) {
        ilerle(500);
        t += 500;
        if (t > 20_000) throw new Error("yeniden bağlanmadı");
      }
      expect(result.current.durum).toBe("baglaniyor");
      bekleyisler.push(t);
    }
    expect(bekleyisler).toEqual([1000, 2000, 4000, 8000, 15000, 15000]);

    act(() => son().ac());
    act(() => son().kapan());
    const n = soketler.length;
    ilerle(999);
    expect(soketler.length).toBe(n);
    ilerle(1);
    expect(soketler.length).toBe(n + 1);
  });

  test("an error closes the socket, and its close schedules one reconnect", () => {
    const { result } = kur();
    act(() => son().ac());
    const s = son();
    act(() => s.hata());
    expect(s.kapali).toBe(true);
    act(() => s.kapan());
    expect(result.current.durum).toBe("koptu");
    ilerle(1000);
    expect(soketler).toHaveLength(2);
  });

  test("manual reconnect: cancels the scheduled one, detaches and closes the old socket, keeps rows and delay", () => {
    const { result } = kur();
    act(() => son().ac());
    act(() => son().gonder(fiyat("SOLUSDT", 100)));
    ilerle(250);
    act(() => son().kapan());
    ilerle(1000); // attempt after 1 s
    act(() => son().kapan()); // next wait would be 2 s, the one after 4 s
    act(() => result.current.yenidenBagla());
    expect(soketler).toHaveLength(3);
    expect(acik()).toEqual([son()]);
    expect(result.current.durum).toBe("baglaniyor");
    // the cancelled attempt never comes
    ilerle(2000);
    expect(soketler).toHaveLength(3);
    // the delay was not reset: the next wait is 4 s
    act(() => son().kapan());
    ilerle(3999);
    expect(soketler).toHaveLength(3);
    ilerle(1);
    expect(soketler).toHaveLength(4);
    expect(result.current.satirlar[3]).toMatchObject({ temel: "SOL", fiyat: 100 });
  });

  test("manual reconnect of a live socket detaches it; its late events are ignored", () => {
    const { result, renderSayisi } = kur();
    const eski = son();
    act(() => eski.ac());
    const { onmessage, onclose } = eski;
    act(() => result.current.yenidenBagla());
    expect(eski.kapali).toBe(true);
    expect([eski.onopen, eski.onmessage, eski.onerror, eski.onclose]).toEqual([null, null, null, null]);
    expect(acik()).toEqual([son()]);
    // events already on their way to the old handlers
    act(() => {
      onmessage?.(new MessageEvent("message", { data: fiyat("BTCUSDT", 1) }));
      onclose?.(new Event("close") as CloseEvent);
    });
    const once = renderSayisi();
    ilerle(5000);
    expect(renderSayisi()).toBe(once);
    expect(soketler).toHaveLength(2);
    expect(result.current.durum).toBe("canli");
  });

  test("manual reconnect while live stays live until the new socket drops", () => {
    const { result } = kur();
    act(() => son().ac());
    act(() => result.current.yenidenBagla());
    expect(result.current.durum).toBe("canli");
    act(() => son().ac());
    expect(result.current.durum).toBe("canli");
  });

  test("StrictMode leaves one socket; after unmount nothing reconnects and no timer remains", () => {
    const { unmount } = kur(({ children }) => <StrictMode>{children}</StrictMode>);
    expect(acik()).toHaveLength(1);
    expect(soketler.slice(0, -1).every((s) => s.kapali && s.onclose === null)).toBe(true);
    act(() => son().ac());
    unmount();
    expect(acik()).toHaveLength(0);
    expect(vi.getTimerCount()).toBe(0);
    const n = soketler.length;
    ilerle(60_000);
    expect(soketler).toHaveLength(n);
  });

  test("a constructor that throws counts as a drop and is retried", () => {
    let ilk = true;
    const { result } = renderHook(() =>
      useKriptoAkisi("wss://akis.test:9443", (a) => {
        if (ilk) {
          ilk = false;
          throw new DOMException("engellendi", "SecurityError");
        }
        return yap(a);
      }),
    );
    expect(result.current.durum).toBe("koptu");
    ilerle(1000);
    expect(soketler).toHaveLength(1);
    expect(result.current.durum).toBe("baglaniyor");
  });
});
