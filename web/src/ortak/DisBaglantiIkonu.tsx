/** A box open at its top right with an arrow out of that corner (16-unit drawing). */
export function DisBaglantiIkonu({ boyut = 14 }: { boyut?: number }) {
  return (
    <svg width={boyut} height={boyut} viewBox="0 0 16 16" fill="none" stroke="currentColor" strokeWidth={1.25} strokeLinecap="round" strokeLinejoin="round" aria-hidden="true" focusable="false">
      <path d="M7 3H3.5a1 1 0 0 0-1 1v8.5a1 1 0 0 0 1 1H12a1 1 0 0 0 1-1V9" />
      <path d="M9.5 2.5h4v4M13.5 2.5 7.5 8.5" />
    </svg>
  );
}
