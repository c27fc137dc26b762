import { create } from "zustand";
import { bridgeAl } from "../kopru";

// undefined: not read yet; null: none.
let onbellek: string | null | undefined;

export async function loadToken(): Promise<string | null> {
  onbellek = await bridgeAl().secureToken.oku();
  return onbellek;
}

export async function getToken(): Promise<string | null> {
  if (onbellek === undefined) return loadToken();
  return onbellek;
}

/** The cached value without reading the store (undefined when not read yet). */
export function tokenOnbellekte(): string | null | undefined {
  return onbellek;
}

export function setToken(token: string): void {
  onbellek = token;
}

export async function clearToken(): Promise<void> {
  onbellek = null;
  await bridgeAl().secureToken.sil();
}

const dinleyiciler = new Set<() => void>();

export function onUnauthorized(fn: () => void): () => void {
  // A set keeps each callback once; wrap so the same function can register twice.
  const kayit = () => fn();
  dinleyiciler.add(kayit);
  return () => void dinleyiciler.delete(kayit);
}

export function notifyUnauthorized(): void {
  for (const fn of [...dinleyiciler]) {
    try {
      fn();
    } catch (e) {
      console.error(e);
    }
  }
}

interface OturumDurumu {
  oturumVar: boolean;
  ayarla: (v: boolean) => void;
}

export const useOturumStore = create<OturumDurumu>()((set) => ({
  oturumVar: false,
  ayarla: (v) => set({ oturumVar: v }),
}));

onUnauthorized(() => useOturumStore.getState().ayarla(false));
