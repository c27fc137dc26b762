import { turkceKarsilastir } from "../../ui/siralama";

/** One exchange's session as shown; only text values of the answer are kept. */
export interface Seans {
  code?: string;
  name?: string;
  status?: string;
  local_time?: string;
  open?: string;
  close?: string;
}

const ALANLAR = ["code", "name", "status", "local_time", "open", "close"] as const;

function kayitMi(deger: unknown): deger is Record<string, unknown> {
  return typeof deger === "object" && deger !== null && !Array.isArray(deger);
}

/** The `exchanges` list of a market-status answer; anything that is not a list is empty. */
export function seansListesi(yanit: unknown): Seans[] | undefined {
  if (yanit === undefined) return undefined;
  const liste = kayitMi(yanit) ? yanit.exchanges : undefined;
  if (!Array.isArray(liste)) return [];
  return liste.filter(kayitMi).map((giris) => {
    const seans: Seans = {};
    for (const alan of ALANLAR) {
      const deger = giris[alan];
      if (typeof deger === "string") seans[alan] = deger;
    }
    return seans;
  });
}

export const acikMi = (s: Seans) => s.status === "open";
export const seansAdi = (s: Seans) => s.name ?? s.code ?? "";

/** Open exchanges first, then the rest; each part in Turkish alphabetical order of its name. */
export function seanslariSirala(seanslar: readonly Seans[]): Seans[] {
  return [...seanslar].sort(
    (a, b) => Number(acikMi(b)) - Number(acikMi(a)) || turkceKarsilastir(seansAdi(a), seansAdi(b)),
  );
}

/** A session's hours, "09:30–16:00", or "—" unless both ends are known. */
export function seansAraligi(s: Seans): string {
  return s.open && s.close ? `${s.open}–${s.close}` : "—";
}
