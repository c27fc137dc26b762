export type TusEylemi = "palet" | "odakSol" | "odakSag" | "bolme" | "yardim" | "chord";

/** The parts of a key event that decide its action. */
export interface TusOlayi {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

const KONTROLLU: Record<string, TusEylemi> = { k: "palet", "1": "odakSol", "2": "odakSag", "\\": "bolme" };

/** The frame's action for a key press, or null. Ctrl/Meta chords work inside text fields too. */
export function tusEylemi(olay: TusOlayi, yaziAlaninda: boolean): TusEylemi | null {
  // Autofill sends key events without a key.
  const tus = typeof olay.key === "string" ? olay.key : "";
  if (olay.ctrlKey || olay.metaKey) {
    if (olay.altKey) return null;
    return KONTROLLU[tus.toLowerCase()] ?? null;
  }
  if (yaziAlaninda || olay.altKey) return null;
  if (tus === "?") return "yardim";
  if (tus.length === 1 && tus.toLowerCase() === "g") return "chord";
  return null;
}

/** True for INPUT, TEXTAREA, SELECT and content-editable elements. */
export function yaziAlaniMi(hedef: EventTarget | null): boolean {
  if (!hedef || typeof (hedef as Element).tagName !== "string") return false;
  const oge = hedef as HTMLElement;
  const etiket = oge.tagName.toUpperCase();
  if (etiket === "INPUT" || etiket === "TEXTAREA" || etiket === "SELECT") return true;
  if (typeof oge.isContentEditable === "boolean") return oge.isContentEditable;
  // Environments without isContentEditable: the nearest contenteditable attribute decides.
  const duzenlenebilir = oge.closest?.("[contenteditable]");
  return !!duzenlenebilir && duzenlenebilir.getAttribute("contenteditable") !== "false";
}
