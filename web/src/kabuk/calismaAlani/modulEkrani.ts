import { lazy, type LazyExoticComponent } from "react";
import { modulBul, type ModulEkrani } from "../moduller";

/** A loader failure of any kind, named so that the boundary treats it as missing files. */
export class ParcaYuklemeHatasi extends Error {
  constructor(neden: unknown) {
    const mesaj = neden instanceof Error ? neden.message : typeof neden === "string" ? neden : "";
    super(mesaj || "Modül dosyaları yüklenemedi");
    this.name = "ChunkLoadError";
    this.cause = neden;
  }
}

const ekranlar = new Map<string, LazyExoticComponent<ModulEkrani>>();
const basarisizlar = new WeakSet<LazyExoticComponent<ModulEkrani>>();

/**
 * The lazily loaded screen of a module, one per module for the life of the page. A failed
 * load stays failed (so renders do not loop on it) until `basarisizYuklemeyiUnut` drops it.
 */
export function modulEkrani(id: string): LazyExoticComponent<ModulEkrani> | undefined {
  const modul = modulBul(id);
  if (!modul) return undefined;
  const var_ = ekranlar.get(id);
  if (var_) return var_;
  const ekran = lazy(() =>
    modul.yukle().then(
      (bilesen) => ({ default: bilesen }),
      (neden: unknown) => {
        basarisizlar.add(ekran);
        throw new ParcaYuklemeHatasi(neden);
      },
    ),
  );
  ekranlar.set(id, ekran);
  return ekran;
}

/** Drops a module's failed load, so that its next render loads the files again. */
export function basarisizYuklemeyiUnut(id: string): void {
  const ekran = ekranlar.get(id);
  if (ekran && basarisizlar.has(ekran)) ekranlar.delete(id);
}
