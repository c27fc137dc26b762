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

const SAYFALAR = {
  "/": "Quorvin",
  "/auth/register": "Hesap oluştur",
  "/auth/profile": "Hesabım",
  "/kilavuz": "Kullanım kılavuzu",
  "/kvkk": "KVKK aydınlatma metni",
  "/privacy": "Gizlilik politikası",
  "/terms": "Kullanım şartları",
  "/indir": "Quorvin masaüstü indir",
};

export const SITE_YOLLARI = Object.keys(SAYFALAR);

function kacis(metin) {
  return metin.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

/** A placeholder page of the maker's web site, for links that the program opens in the browser. */
export function siteSayfasi(yol, res, baslik = SAYFALAR[yol]) {
  const html = `<!doctype html><html lang="tr"><head><meta charset="utf-8"><title>${kacis(baslik)}</title></head>` +
    `<body><h1>${kacis(baslik)}</h1><p>Örnek servisin yer tutucu sayfası.</p></body></html>`;
  res.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Content-Length": Buffer.byteLength(html) });
  res.end(html);
  return undefined;
}
