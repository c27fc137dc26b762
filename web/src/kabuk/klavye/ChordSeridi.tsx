import { kisayolHarfleri } from "./kisayolHarfleri";
import "./klavye.css";

/** The band above the status bar while a "g" chord waits for its letter. */
export function ChordSeridi() {
  return (
    <div className="k-chord" role="status" aria-live="polite">
      <span className="k-chord-lider mono">g</span>
      {kisayolHarfleri.map((h) => (
        <span key={h.harf} className="k-chord-oge">
          <span className="k-chord-harf mono">{h.harf}</span>
          <span className="k-chord-ad">{h.ad}</span>
        </span>
      ))}
    </div>
  );
}
