// Texts of the overview tab that are worth testing on their own.
import { sonlu, trSayi } from "../../ui/sayi";


/** "Quorvin 72/100 — güçlü, değerleme farkı +%18", or whichever part exists. */
export function hukumBasligi(skor: unknown, etiket: unknown, upside: unknown): string | null {
  const skorMetni = sonlu(skor) ? `Quorvin ${Math.round(skor)}/100` : null;
  const notlar: string[] = [];
  if (typeof etiket === "string" && etiket.trim() !== "") notlar.push(etiket.trim().toLocaleLowerCase("tr"));
  if (sonlu(upside)) notlar.push(`değerleme farkı ${upside >= 0 ? "+" : "-"}%${trSayi(Math.abs(upside), 0)}`);
  if (skorMetni && notlar.length) return `${skorMetni} — ${notlar.join(", ")}`;
  return skorMetni ?? (notlar.length ? notlar.join(", ") : null);
}

/** Tone of the Dalio ruler from its label. */
export function dalioTonu(etiket: unknown): "pos" | "neg" | "warn" | undefined {
  if (typeof etiket !== "string" || etiket === "") return undefined;
  const k = etiket.toLocaleLowerCase("tr");
  if (k.includes("düşük") || k.includes("dusuk")) return "pos";
  if (k.includes("yüksek") || k.includes("yuksek")) return "neg";
  return "warn";
}

export function degerlemeFarki(v: unknown): string | null {
  // a small negative gap keeps its minus even when it rounds to zero
  return sonlu(v) ? `${v >= 0 ? "+" : "-"}${trSayi(Math.abs(v), 1)}%` : null;
}
