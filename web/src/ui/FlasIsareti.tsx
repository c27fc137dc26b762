import type { Key } from "react";

/** The short flash of a cell whose value rose (yon > 0) or fell (yon < 0); a new key restarts it. */
export function FlasIsareti({ yon, anahtar }: { yon: number; anahtar: Key }) {
  if (yon === 0 || !Number.isFinite(yon)) return null;
  return <span key={anahtar} className={yon > 0 ? "vt-flas vt-flas-pos" : "vt-flas vt-flas-neg"} aria-hidden="true" />;
}
