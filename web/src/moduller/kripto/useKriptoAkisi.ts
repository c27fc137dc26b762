import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  akisAdresi, bosSatir, kriptoPariteleri, mesajOku, satirBirlestir,
  type AkisDurumu, type KriptoSatiri,
} from "./akis";

export const BOSALTMA_MS = 250;
export const ILK_GECIKME_MS = 1000;
export const EN_UZUN_GECIKME_MS = 15_000;

/** The part of a browser WebSocket the board uses. */
export interface AkisSoketi {
  onopen: ((e: Event) => void) | null;
  onmessage: ((e: MessageEvent) => void) | null;
  onerror: ((e: Event) => void) | null;
  onclose: ((e: CloseEvent) => void) | null;
  close(): void;
}

export type SoketYapici = (adres: string) => AkisSoketi;

const tarayiciSoketi: SoketYapici = (adres) => new WebSocket(adres);

interface Bildirimler {
  satirlar(l: KriptoSatiri[]): void;
  durum(d: AkisDurumu): void;
}

/**
 * One stream connection for the life of the board: merges messages into a per-pair
 * table, publishes it at most every 250 ms and reconnects with a growing delay.
 * Events of any socket but the current one are ignored.
 */
export class KriptoAkisDenetcisi {
  private soket: AkisSoketi | null = null;
  private readonly tablo: (KriptoSatiri | undefined)[] = [];
  private degisti = false;
  private gecikme = ILK_GECIKME_MS;
  private yeniden: ReturnType<typeof setTimeout> | null = null;
  private bosaltma: ReturnType<typeof setInterval> | null = null;
  private durdu = false;
  private durum: AkisDurumu = "baglaniyor";

  constructor(
    private readonly adres: string,
    private readonly soketYap: SoketYapici,
    private readonly bildir: Bildirimler,
  ) {}

  baslat(): void {
    if (this.durdu || this.bosaltma !== null) return;
    this.bosaltma = setInterval(() => this.bosalt(), BOSALTMA_MS);
    this.baglan();
  }

  /** Tears the connection down and connects again at once; rows and delay stay. */
  yenidenBagla(): void {
    if (this.durdu) return;
    this.yenidenIptal();
    this.birak();
    this.baglan();
  }

  dur(): void {
    this.durdu = true;
    if (this.bosaltma !== null) clearInterval(this.bosaltma);
    this.bosaltma = null;
    this.yenidenIptal();
    this.birak();
  }

  private durumAyarla(d: AkisDurumu) {
    if (this.durum === d) return;
    this.durum = d;
    this.bildir.durum(d);
  }

  private yenidenIptal() {
    if (this.yeniden !== null) clearTimeout(this.yeniden);
    this.yeniden = null;
  }

  /** Detaches the current socket's handlers and closes it. */
  private birak() {
    const s = this.soket;
    this.soket = null;
    if (!s) return;
    s.onopen = s.onmessage = s.onerror = null;
    s.onclose = null;
    try {
      s.close();
    } catch {
      // already closed
    }
  }

  private baglan() {
    this.yeniden = null;
    if (this.durdu) return;
    if (this.durum !== "canli") this.durumAyarla("baglaniyor");
    let s: AkisSoketi;
    try {
      s = this.soketYap(this.adres);
    } catch {
      // an address the browser refuses outright counts as a dropped connection
      this.kapandi();
      return;
    }
    this.soket = s;
    s.onopen = () => {
      if (this.soket !== s || this.durdu) return;
      this.gecikme = ILK_GECIKME_MS;
      this.durumAyarla("canli");
    };
    s.onmessage = (e) => {
      if (this.soket !== s || this.durdu) return;
      const g = mesajOku(e.data);
      if (!g) return;
      this.tablo[g.sira] = satirBirlestir(this.tablo[g.sira], g);
      this.degisti = true;
    };
    s.onerror = () => {
      if (this.soket !== s || this.durdu) return;
      try {
        s.close();
      } catch {
        // the close event follows anyway
      }
    };
    s.onclose = () => {
      if (this.soket !== s || this.durdu) return;
      this.soket = null;
      this.kapandi();
    };
  }

  private kapandi() {
    this.durumAyarla("koptu");
    this.yenidenIptal();
    const bekle = this.gecikme;
    this.gecikme = Math.min(this.gecikme * 2, EN_UZUN_GECIKME_MS);
    this.yeniden = setTimeout(() => this.baglan(), bekle);
  }

  private bosalt() {
    if (!this.degisti || this.durdu) return;
    this.degisti = false;
    this.bildir.satirlar(kriptoPariteleri.map((p, i) => this.tablo[i] ?? bosSatir(p)));
  }
}

export interface KriptoAkisi {
  satirlar: KriptoSatiri[];
  durum: AkisDurumu;
  yenidenBagla: () => void;
}

export function useKriptoAkisi(koken: string = __STREAM_URL__, soketYap: SoketYapici = tarayiciSoketi): KriptoAkisi {
  const [satirlar, setSatirlar] = useState<KriptoSatiri[]>([]);
  const [durum, setDurum] = useState<AkisDurumu>("baglaniyor");
  const denetci = useRef<KriptoAkisDenetcisi | null>(null);
  const yapici = useRef(soketYap);
  yapici.current = soketYap;

  useEffect(() => {
    const d = new KriptoAkisDenetcisi(akisAdresi(koken), (a) => yapici.current(a), { satirlar: setSatirlar, durum: setDurum });
    denetci.current = d;
    setDurum("baglaniyor");
    d.baslat();
    return () => {
      d.dur();
      if (denetci.current === d) denetci.current = null;
    };
  }, [koken]);

  const yenidenBagla = useCallback(() => denetci.current?.yenidenBagla(), []);
  return useMemo(() => ({ satirlar, durum, yenidenBagla }), [satirlar, durum, yenidenBagla]);
}
