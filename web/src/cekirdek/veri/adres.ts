/** A service path from a fixed prefix and data segments, each URI-component-encoded. */
export function yol(onek: string, ...parcalar: (string | number)[]): string {
  return [onek, ...parcalar.map((p) => encodeURIComponent(String(p)))].join("/");
}

/** A query string in form encoding, leaving out absent and empty values ("" when none remain). */
export function sorgu(degerler: Record<string, string | number | null | undefined>): string {
  const p = new URLSearchParams();
  for (const [ad, deger] of Object.entries(degerler)) {
    if (deger === undefined || deger === null || deger === "") continue;
    p.append(ad, String(deger));
  }
  const metin = p.toString();
  return metin ? "?" + metin : "";
}
