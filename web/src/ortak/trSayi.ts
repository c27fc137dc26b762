// Turkish digits: "." between thousands, "," before decimals; a value that
// rounds to zero carries no minus sign.
const bicimler = new Map<string, Intl.NumberFormat>();

export function trSayi(deger: number, enAz: number, enCok: number = enAz): string {
  const anahtar = `${enAz}:${enCok}`;
  let bicim = bicimler.get(anahtar);
  if (!bicim) {
    bicim = new Intl.NumberFormat("tr-TR", {
      minimumFractionDigits: enAz,
      maximumFractionDigits: enCok,
      signDisplay: "negative",
    });
    bicimler.set(anahtar, bicim);
  }
  return bicim.format(deger);
}

export function sonluMu(deger: unknown): deger is number {
  return typeof deger === "number" && Number.isFinite(deger);
}
