import { useMemo, useRef } from "react";

export interface FlasSatir<T> {
  veri: T;
  /** +1 rose, -1 fell, 0 unchanged since the list before. */
  yon: number;
  /** How many times this row's value has changed. */
  flas: number;
}

interface Iz {
  deger: number;
  sayac: number;
}

export type FlasBellegi = Map<string, Iz>;

/**
 * Compares each row with the value remembered under `onek:anahtar` and then
 * remembers the new value. Only two finite values that differ count as a
 * change, so a price that stays missing (NaN) never flashes.
 */
export function flasIzle<T>(
  bellek: FlasBellegi,
  onek: string,
  liste: readonly T[],
  anahtar: (satir: T) => string,
  deger: (satir: T) => unknown,
): FlasSatir<T>[] {
  return liste.map((veri) => {
    const k = `${onek}:${anahtar(veri)}`;
    const ham = deger(veri);
    const yeni = typeof ham === "number" ? ham : Number.NaN;
    const eski = bellek.get(k);
    let yon = 0;
    let sayac = eski?.sayac ?? 0;
    if (eski && Number.isFinite(eski.deger) && Number.isFinite(yeni) && yeni !== eski.deger) {
      yon = yeni > eski.deger ? 1 : -1;
      sayac += 1;
    }
    bellek.set(k, { deger: yeni, sayac });
    return { veri, yon, flas: sayac };
  });
}

/**
 * Flash memory of one list for the life of the screen. The result is cached
 * per list object and prefix, so React running the memo twice gives the same
 * rows instead of comparing a list with itself.
 */
export function useFlasIzi<T>(
  liste: readonly T[] | null | undefined,
  onek: string,
  anahtar: (satir: T) => string,
  deger: (satir: T) => unknown,
): FlasSatir<T>[] {
  const durum = useRef<{ bellek: FlasBellegi; liste: unknown; onek: string; sonuc: FlasSatir<T>[] } | null>(null);
  const anahtarRef = useRef(anahtar);
  const degerRef = useRef(deger);
  anahtarRef.current = anahtar;
  degerRef.current = deger;
  return useMemo(() => {
    if (!durum.current) durum.current = { bellek: new Map(), liste: undefined, onek: "", sonuc: [] };
    const d = durum.current;
    if (d.liste === liste && d.onek === onek && liste) return d.sonuc;
    const sonuc = liste ? flasIzle(d.bellek, onek, liste, anahtarRef.current, degerRef.current) : [];
    d.liste = liste;
    d.onek = onek;
    d.sonuc = sonuc;
    return sonuc;
  }, [liste, onek]);
}
