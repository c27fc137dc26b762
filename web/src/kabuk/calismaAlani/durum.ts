import { modulBul } from "../moduller";

export type PanelKimligi = "sol" | "sag";

export interface CalismaAlani {
  bolme: boolean;
  odak: PanelKimligi;
  sol: string;
  sag: string;
  oran: number;
}

export const varsayilanCalismaAlani: CalismaAlani = Object.freeze({
  bolme: false,
  odak: "sol",
  sol: "/piyasalar",
  sag: "",
  oran: 0.5,
});

export type CalismaAlaniEylemi =
  | { tur: "geriYukle"; durum: CalismaAlani }
  | { tur: "yolAyarla"; yol: string }
  | { tur: "odakla"; panel: PanelKimligi }
  | { tur: "bolmeAcKapa" }
  | { tur: "panelKapat"; panel: PanelKimligi }
  | { tur: "sagdaAc"; yol: string }
  | { tur: "oranAyarla"; oran: number };

/** The module id of a path: before "?" and "#", leading slashes removed, up to the next "/". */
export function yolunModulu(yol: string): string {
  let y = String(yol);
  const soru = y.indexOf("?");
  if (soru >= 0) y = y.slice(0, soru);
  const diyez = y.indexOf("#");
  if (diyez >= 0) y = y.slice(0, diyez);
  y = y.replace(/^\/+/, "");
  const bolu = y.indexOf("/");
  return bolu >= 0 ? y.slice(0, bolu) : y;
}

export function modulYoluMu(yol: string): boolean {
  return modulBul(yolunModulu(yol)) !== undefined;
}

/** Fills a right panel opened while none is kept. */
export function eslikciYol(solYol: string): string {
  return yolunModulu(solYol) === "hisse" ? "/piyasalar" : "/hisse";
}

export function tekPaneleIndir(durum: CalismaAlani, kalan: PanelKimligi): CalismaAlani {
  if (kalan === "sag") return { ...durum, bolme: false, odak: "sol", sol: durum.sag, sag: durum.sol };
  return { ...durum, bolme: false, odak: "sol" };
}

/** Non-finite gives 0.5; anything else is clamped to 0.25..0.75. */
export function oranDuzelt(oran: number): number {
  if (typeof oran !== "number" || !Number.isFinite(oran)) return 0.5;
  return Math.min(0.75, Math.max(0.25, oran));
}

function sagiAc(durum: CalismaAlani): CalismaAlani {
  return { ...durum, bolme: true, odak: "sag", sag: durum.sag !== "" ? durum.sag : eslikciYol(durum.sol) };
}

export function calismaAlaniReducer(durum: CalismaAlani, eylem: CalismaAlaniEylemi): CalismaAlani {
  switch (eylem.tur) {
    case "geriYukle":
      return eylem.durum;
    case "yolAyarla": {
      const yol = String(eylem.yol ?? "").trim();
      const odakYolu = durum.odak === "sag" ? durum.sag : durum.sol;
      if (yol === "" || yol === "/" || yol === odakYolu) return durum;
      return durum.odak === "sag" ? { ...durum, sag: yol } : { ...durum, sol: yol };
    }
    case "odakla":
      if (eylem.panel === "sag" && !durum.bolme) return sagiAc(durum);
      if (eylem.panel === durum.odak) return durum;
      return { ...durum, odak: eylem.panel };
    case "bolmeAcKapa":
      return durum.bolme ? tekPaneleIndir(durum, durum.odak) : sagiAc(durum);
    case "panelKapat":
      if (!durum.bolme) return durum;
      return tekPaneleIndir(durum, eylem.panel === "sol" ? "sag" : "sol");
    case "sagdaAc": {
      const yol = String(eylem.yol ?? "").trim();
      if (yol === "") return durum;
      return { ...durum, bolme: true, odak: "sag", sag: yol };
    }
    case "oranAyarla": {
      const oran = oranDuzelt(eylem.oran);
      return oran === durum.oran ? durum : { ...durum, oran };
    }
    default:
      return durum;
  }
}

/** Checks a stored workspace; undefined when it is no object. Never throws. */
export function calismaAlaniDogrula(deger: unknown): CalismaAlani | undefined {
  if (typeof deger !== "object" || deger === null || Array.isArray(deger)) return undefined;
  const k = deger as Record<string, unknown>;
  const metin = (v: unknown) => (typeof v === "string" ? v : "");
  const solHam = metin(k.sol);
  const sagHam = metin(k.sag);
  const sol = modulYoluMu(solHam) ? solHam : "/piyasalar";
  const sag = sagHam !== "" && modulYoluMu(sagHam) ? sagHam : "";
  const bolme = k.bolme === true && sag !== "";
  const odak: PanelKimligi = k.odak === "sag" && bolme ? "sag" : "sol";
  // Only a number or a numeric text is taken; any other type gives the default.
  const oranHam =
    typeof k.oran === "number" ? k.oran : typeof k.oran === "string" && k.oran.trim() !== "" ? Number(k.oran) : Number.NaN;
  const oran = oranDuzelt(oranHam);
  return { bolme, odak, sol, sag, oran };
}
