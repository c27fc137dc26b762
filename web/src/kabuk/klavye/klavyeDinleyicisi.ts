import { harfKatla, type KisayolHarfi } from "./harfler";
import { tusEylemi, yaziAlaniMi, type TusEylemi } from "./tusEylemi";

export const CHORD_SURESI_MS = 1600;

const YALNIZ_DEGISTIRICI = new Set(["Shift", "Control", "Alt", "Meta"]);

export interface KlavyeBaglami {
  harfler: readonly KisayolHarfi[];
  /** While the shortcut map is open a "g" starts no chord. */
  haritaAcik(): boolean;
  /** The current location: path and query string. */
  konum(): string;
  git(yol: string): void;
  eylem(eylem: Exclude<TusEylemi, "chord">): void;
  /** Shows or hides the chord strip. */
  chordGoster(acik: boolean): void;
}

/** Installs the window's one key listener; the returned function removes it and any chord timer. */
export function klavyeDinleyicisiKur(hedef: Window, b: KlavyeBaglami): () => void {
  let zamanlayici: ReturnType<typeof setTimeout> | undefined;

  const chordBitir = () => {
    if (zamanlayici === undefined) return;
    clearTimeout(zamanlayici);
    zamanlayici = undefined;
    b.chordGoster(false);
  };

  const dinleyici = (olay: KeyboardEvent) => {
    if (zamanlayici !== undefined) {
      if (YALNIZ_DEGISTIRICI.has(olay.key)) return;
      if (olay.ctrlKey || olay.metaKey || olay.altKey) {
        chordBitir();
      } else {
        olay.preventDefault();
        chordBitir();
        if (typeof olay.key !== "string" || olay.key.length !== 1) return;
        const harf = harfKatla(olay.key);
        const hedefModul = b.harfler.find((h) => h.harf === harf);
        if (hedefModul && "/" + hedefModul.yol !== b.konum()) b.git("/" + hedefModul.yol);
        return;
      }
    }

    const eylem = tusEylemi(olay, yaziAlaniMi(olay.target));
    if (!eylem || (eylem === "chord" && b.haritaAcik())) return;
    olay.preventDefault();
    if (eylem === "chord") {
      zamanlayici = setTimeout(chordBitir, CHORD_SURESI_MS);
      b.chordGoster(true);
    } else {
      b.eylem(eylem);
    }
  };

  hedef.addEventListener("keydown", dinleyici);
  return () => {
    hedef.removeEventListener("keydown", dinleyici);
    if (zamanlayici !== undefined) clearTimeout(zamanlayici);
    zamanlayici = undefined;
  };
}
