import { borsaKoduBul, sembolBuyuk, type BorsaKodu } from "../../ortak/kodlar";

export interface HisseRotasi {
  borsa: BorsaKodu | null;
  sembol: string;
  derin: boolean;
}

export interface Secim {
  borsa: string;
  sembol: string;
}

const BOS: HisseRotasi = { borsa: null, sembol: "", derin: false };

/** Reads a stock route; any path not under /hisse gives nothing. */
export function hisseRotasiCoz(yol: string): HisseRotasi {
  const parcalar = yol.split(/[?#]/)[0].replace(/^\/+/, "").split("/").filter((p) => p !== "");
  if (parcalar[0] !== "hisse") return BOS;
  let sembol = "";
  if (parcalar.length >= 3) {
    try {
      sembol = sembolBuyuk(decodeURIComponent(parcalar[2]));
    } catch {
      sembol = sembolBuyuk(parcalar[2]);
    }
  }
  return { borsa: borsaKoduBul(parcalar[1]), sembol, derin: parcalar.length >= 3 };
}

export const SON_HISSE_ANAHTARI = "quorvin_hisse_son";

export function sonHisseOku(): Secim | null {
  try {
    const deger = localStorage.getItem(SON_HISSE_ANAHTARI);
    if (typeof deger !== "string") return null;
    const [b, s] = deger.split("/");
    const borsa = borsaKoduBul(b);
    const sembol = sembolBuyuk(s);
    return borsa && sembol ? { borsa, sembol } : null;
  } catch {
    return null;
  }
}

export function sonHisseYaz(secim: Secim): void {
  try {
    localStorage.setItem(SON_HISSE_ANAHTARI, `${secim.borsa}/${secim.sembol}`);
  } catch {
    // storage full or unavailable: nothing is remembered
  }
}

/** The selection at mount: the route, else the last stock, else none. */
export function ilkSecim(rota: HisseRotasi): Secim {
  if (rota.borsa && rota.sembol) return { borsa: rota.borsa, sembol: rota.sembol };
  return sonHisseOku() ?? { borsa: "bist", sembol: "" };
}
