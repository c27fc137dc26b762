import type { ReactNode } from "react";
import HataDurum from "./HataDurum";
import { Iskelet } from "./Iskelet";

/** The part of a react-query result the component reads. */
export interface SorguBilgisi<T> {
  data: T | undefined;
  isPending: boolean;
  isError: boolean;
  error: unknown;
  /** "idle" while a query waits (disabled, or no session) rather than loading. */
  fetchStatus: "fetching" | "paused" | "idle";
  refetch: () => unknown;
}

export type SorguHali = "kontrol" | "oturum-yok" | "yukleniyor" | "hata" | "pasif" | "bos" | "veri";

export interface OturumBilgisi {
  oturumVar: boolean;
  kontrolBitti: boolean;
}

/** The error's message, or `yedek` when it carries none. */
export function hataMesaji(e: unknown, yedek = ""): string {
  return e instanceof Error && e.message ? e.message : yedek;
}

/**
 * Which state a query shows. With `oturum`: the skeleton until the session check ends,
 * then the no-session state. An error without data (or always, with `hataOnce`) is the error
 * state; a query that waits without data and is not fetching (disabled) is `pasif`, not
 * loading; data that `bosMu` calls empty is the empty state.
 */
export function sorguHali<T>(
  s: SorguBilgisi<T>,
  a: { oturum?: OturumBilgisi; bosMu?: (veri: T) => boolean; hataOnce?: boolean } = {},
): SorguHali {
  if (a.oturum && !a.oturum.kontrolBitti) return "kontrol";
  if (a.oturum && !a.oturum.oturumVar) return "oturum-yok";
  if (s.isError && (s.data === undefined || a.hataOnce)) return "hata";
  if (s.data === undefined) return s.isPending && s.fetchStatus === "idle" ? "pasif" : "yukleniyor";
  if (a.bosMu?.(s.data)) return "bos";
  return "veri";
}

export interface SorguDurumuOzellikleri<T> {
  sorgu: SorguBilgisi<T>;
  /** Renders the data. */
  children: (veri: T) => ReactNode;
  /** Loading: an `Iskelet` with these settings, or an element of the screen's own. */
  iskelet?: { satir?: number; kolonlar?: readonly number[] } | ReactNode;
  /** Error: `HataDurum` with this title and sub-line; without `alt` the error's message. "Tekrar dene" refetches. */
  hata?: { baslik?: ReactNode; alt?: ReactNode; tekrarYok?: boolean };
  /** Empty: usually a `BosDurum`. */
  bos?: ReactNode;
  /** Data that counts as empty (a record with none of the fields the screen reads). */
  bosMu?: (veri: T) => boolean;
  /** A disabled query without data (default: the empty state). */
  pasif?: ReactNode;
  /** Account-bound screens: the session state and what shows without a session. */
  oturum?: OturumBilgisi;
  oturumYok?: ReactNode;
  /** The error state wins even when earlier data is still held. */
  hataOnce?: boolean;
}

function iskeletMi(v: unknown): v is { satir?: number; kolonlar?: readonly number[] } {
  return typeof v === "object" && v !== null && !("$$typeof" in v) && !Array.isArray(v);
}

/** One query's state as the screen shows it: skeleton, error, empty, no session, or the data. */
export function SorguDurumu<T>(p: SorguDurumuOzellikleri<T>) {
  const hal = sorguHali(p.sorgu, { oturum: p.oturum, bosMu: p.bosMu, hataOnce: p.hataOnce });
  switch (hal) {
    case "kontrol":
    case "yukleniyor":
      return iskeletMi(p.iskelet) || p.iskelet === undefined
        ? <Iskelet {...(p.iskelet ?? {})} />
        : <>{p.iskelet}</>;
    case "oturum-yok":
      return <>{p.oturumYok ?? null}</>;
    case "hata":
      return (
        <HataDurum
          baslik={p.hata?.baslik}
          alt={p.hata?.alt !== undefined ? p.hata.alt : hataMesaji(p.sorgu.error) || undefined}
          onTekrarDene={p.hata?.tekrarYok ? undefined : () => void p.sorgu.refetch()}
        />
      );
    case "pasif":
      return <>{p.pasif !== undefined ? p.pasif : (p.bos ?? null)}</>;
    case "bos":
      return <>{p.bos ?? null}</>;
    default:
      return <>{p.children(p.sorgu.data as T)}</>;
  }
}

export default SorguDurumu;
