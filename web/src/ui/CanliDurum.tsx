/**
 * A status a screen reader reads out whenever its text changes. It stays mounted (a region added
 * together with its text is often not read) and takes no room on screen.
 */
export function CanliDurum({ metin }: { metin: string }) {
  return <div className="canli-durum" role="status" aria-live="polite" aria-atomic="true">{metin}</div>;
}

export default CanliDurum;
