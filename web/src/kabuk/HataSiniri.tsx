import { Component, type ErrorInfo, type ReactNode } from "react";
import { ceviri } from "../cekirdek/metin/ceviri";
import { Ikon } from "../ui/Ikon";

export type HataKapsami = "kabuk" | "panel";

const PARCA_IZLERI = ["dynamically imported module", "importing a module script failed", "chunkloaderror", "failed to fetch"];

/** Whether the error means that a module's files could not be loaded. */
export function parcaHatasiMi(hata: unknown): boolean {
  if (hata === null || hata === undefined) return false;
  let ad = "";
  let mesaj = "";
  try {
    if (typeof hata === "object") {
      const h = hata as { name?: unknown; message?: unknown };
      ad = typeof h.name === "string" ? h.name : "";
      mesaj = typeof h.message === "string" ? h.message : "";
    } else {
      mesaj = String(hata);
    }
  } catch {
    return false;
  }
  const metin = `${ad} ${mesaj}`.toLowerCase();
  return PARCA_IZLERI.some((iz) => metin.includes(iz));
}

export interface HataMetinleri {
  baslik: string;
  alt: string;
  yenidenYukle: boolean;
}

export function hataMetinleri(kapsam: HataKapsami, parca: boolean, modulAdi?: string): HataMetinleri {
  if (kapsam === "kabuk") {
    return { baslik: ceviri("hata.kabukBaslik"), alt: ceviri(parca ? "hata.parcaAlt" : "hata.kabukAlt"), yenidenYukle: true };
  }
  return {
    baslik: modulAdi ? ceviri("hata.panelBaslikModul", { modul: modulAdi }) : ceviri("hata.panelBaslik"),
    alt: ceviri(parca ? "hata.parcaAlt" : "hata.panelAlt"),
    yenidenYukle: parca,
  };
}

/** One line of technical detail, at most `sinir` characters. */
export function hataAyrintisi(hata: unknown, sinir = 220): string {
  let mesaj: string | undefined;
  if (typeof hata === "string") mesaj = hata;
  else if (hata !== null && typeof hata === "object") {
    try {
      const m = (hata as { message?: unknown }).message;
      if (typeof m === "string" && m.trim() !== "") mesaj = m;
    } catch {
      mesaj = undefined;
    }
  }
  if (mesaj === undefined) return ceviri("hata.ayrintiYok");
  const tek = mesaj.replace(/\s+/g, " ").trim();
  return tek.length > sinir ? `${tek.slice(0, sinir - 1)}…` : tek;
}

export interface HataSiniriOzellikleri {
  kapsam?: HataKapsami;
  sifirlaAnahtari?: unknown;
  modulAdi?: string;
  /** Runs before "Tekrar dene" renders the children again. */
  onSifirla?: () => void;
  children?: ReactNode;
}

interface HataSiniriDurumu {
  hata: unknown;
  hataVar: boolean;
  anahtar: unknown;
}

export class HataSiniri extends Component<HataSiniriOzellikleri, HataSiniriDurumu> {
  state: HataSiniriDurumu = { hata: undefined, hataVar: false, anahtar: this.props.sifirlaAnahtari };

  static getDerivedStateFromError(hata: unknown): Partial<HataSiniriDurumu> {
    return { hata, hataVar: true };
  }

  static getDerivedStateFromProps(props: HataSiniriOzellikleri, durum: HataSiniriDurumu): Partial<HataSiniriDurumu> | null {
    if (!Object.is(props.sifirlaAnahtari, durum.anahtar)) {
      return { hata: undefined, hataVar: false, anahtar: props.sifirlaAnahtari };
    }
    return null;
  }

  componentDidCatch(hata: unknown, bilgi: ErrorInfo) {
    console.error("[hata-siniri]", this.props.kapsam ?? "panel", hata, bilgi.componentStack);
  }

  sifirla = () => {
    try {
      this.props.onSifirla?.();
    } catch {
      // The retry goes ahead regardless.
    }
    this.setState({ hata: undefined, hataVar: false });
  };

  yenidenYukle = () => {
    try {
      window.location.reload();
    } catch {
      // Nothing to do when the window refuses.
    }
  };

  render() {
    if (!this.state.hataVar) return this.props.children;
    const kapsam = this.props.kapsam ?? "panel";
    const m = hataMetinleri(kapsam, parcaHatasiMi(this.state.hata), this.props.modulAdi);
    return (
      <div className={kapsam === "kabuk" ? "durum-orta durum-hata hs-tam" : "durum-orta durum-hata"} role="alert">
        <div className="durum-kutu">
          <Ikon ad="uyari" boyut={28} className="durum-ikon" />
          <div className="durum-baslik">{m.baslik}</div>
          <div className="durum-alt">{m.alt}</div>
          <div className="hs-ayrinti">{hataAyrintisi(this.state.hata)}</div>
          <div className="durum-eylem hs-eylem">
            <button type="button" className="durum-dugme" onClick={this.sifirla}>
              {ceviri("ortak.tekrarDene")}
            </button>
            {m.yenidenYukle && (
              <button type="button" className="durum-dugme" onClick={this.yenidenYukle}>
                {ceviri("hata.yenidenYukle")}
              </button>
            )}
          </div>
        </div>
      </div>
    );
  }
}

export default HataSiniri;
