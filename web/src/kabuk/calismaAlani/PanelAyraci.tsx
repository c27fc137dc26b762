import { useRef, type KeyboardEvent, type PointerEvent } from "react";

export interface PanelAyraciOzellikleri {
  oran: number;
  onOran: (oran: number) => void;
}

export function PanelAyraci({ oran, onOran }: PanelAyraciOzellikleri) {
  const surukleme = useRef<{ sol: number; genislik: number } | null>(null);

  const bas = (e: PointerEvent<HTMLDivElement>) => {
    if (e.button !== 0) return;
    const alan = e.currentTarget.parentElement?.getBoundingClientRect();
    if (!alan || alan.width === 0) return;
    e.preventDefault();
    surukleme.current = { sol: alan.left, genislik: alan.width };
    try {
      e.currentTarget.setPointerCapture(e.pointerId);
    } catch {
      // Capture is a convenience; moves over the ruler still arrive without it.
    }
  };
  const hareket = (e: PointerEvent<HTMLDivElement>) => {
    const s = surukleme.current;
    if (s) onOran((e.clientX - s.sol) / s.genislik);
  };
  const birak = () => {
    surukleme.current = null;
  };
  const tus = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "ArrowLeft") {
      e.preventDefault();
      onOran(oran - 0.02);
    } else if (e.key === "ArrowRight") {
      e.preventDefault();
      onOran(oran + 0.02);
    }
  };

  return (
    <div
      className="ca-ayrac"
      role="separator"
      aria-orientation="vertical"
      aria-label="Panel genişliği"
      aria-valuenow={Math.round(oran * 100)}
      aria-valuemin={25}
      aria-valuemax={75}
      tabIndex={0}
      onPointerDown={bas}
      onPointerMove={hareket}
      onPointerUp={birak}
      onPointerCancel={birak}
      onKeyDown={tus}
    />
  );
}
