/** The profile fields the top strip shows; only non-empty texts count. */
export interface ProfilOzeti {
  username?: string;
  email?: string;
}

const metin = (d: unknown) => (typeof d === "string" && d !== "" ? d : undefined);

export function profilOzeti(veri: unknown): ProfilOzeti | undefined {
  if (typeof veri !== "object" || veri === null || Array.isArray(veri)) return undefined;
  const kayit = veri as Record<string, unknown>;
  return { username: metin(kayit.username), email: metin(kayit.email) };
}
