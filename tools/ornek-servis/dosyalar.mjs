// Files of the maker's site that newsletters link to.
import { HttpHatasi } from "./yanit.mjs";

const PDF = Buffer.from(
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
);
// A 1 x 1 transparent PNG.
const PNG = Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=", "base64");

export function dosyaGonder(ad, res) {
  const uzanti = /\.(pdf|png)$/i.exec(ad)?.[1]?.toLowerCase();
  if (!uzanti) throw new HttpHatasi(404, "Dosya bulunamadı.");
  const govde = uzanti === "pdf" ? PDF : PNG;
  res.writeHead(200, { "Content-Type": uzanti === "pdf" ? "application/pdf" : "image/png", "Content-Length": govde.length });
  res.end(govde);
  return undefined;
}
