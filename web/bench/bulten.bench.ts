// Newsletter issue: the markup walk alone and the walk with the render of its blocks.
// Run: npx vitest bench --run bench/bulten.bench.ts
import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { bench, describe } from "vitest";
import { icerikBloklari } from "../src/moduller/bultenler/icerik";
import { BultenBloklari } from "../src/moduller/bultenler/BultenBloklari";

const BOLUM =
  "<h2>Genel görünüm</h2><p>Merkez bankasının indirim döngüsüne girmesiyle <strong>bankacılık</strong> hisselerinde yeniden fiyatlama başladı; " +
  "reel faizin pozitif kalması kur oynaklığını sınırlıyor &amp; ihracatçılar öne çıkıyor.</p>" +
  '<p class="not">Öne çıkan temalar: <b>savunma</b>, enerji<br>ve perakende &#8212; &lira;100 &times; 2.</p>' +
  '<ul><li>THYAO: yolcu trafiği</li><li>ASELS: sipariş birikimi</li></ul><div>düşen metin</div><script>x()</script>' +
  "<blockquote>Skorlar geçmiş veriye dayalıdır.</blockquote><!-- yorum -->\n";

function boyda(parca: string, bayt: number): string {
  return parca.repeat(Math.ceil(bayt / Buffer.byteLength(parca)));
}

const BIR_MB = boyda(BOLUM, 1 << 20);
const ACIK_P = "<p>kelime ".repeat(20_000);
const ACIK_P_4X = "<p>kelime ".repeat(80_000);
const ACIK_P_ETIKETSIZ = "<p class='x' ".repeat(20_000) + "son";
const HAFIF = boyda("## Başlık\n\n**kalın **a düz __iki__ metin\n- madde\n> alıntı\n\n", 1 << 20);

const ciz = (icerik: string) => renderToStaticMarkup(createElement(BultenBloklari, { bloklar: icerikBloklari(icerik) }));

console.log(
  `girdi: 1 MB HTML ${(BIR_MB.length / 1024).toFixed(0)} kB, ${icerikBloklari(BIR_MB).length} blok; ` +
    `20.000 açık <p> ${(ACIK_P.length / 1024).toFixed(0)} kB, ${icerikBloklari(ACIK_P).length} blok`,
);

describe("walk", () => {
  bench("1 MB HTML issue", () => void icerikBloklari(BIR_MB), { iterations: 10 });
  bench("20,000 unclosed <p>", () => void icerikBloklari(ACIK_P), { iterations: 20 });
  bench("80,000 unclosed <p> (4x: linear means about 4x the time)", () => void icerikBloklari(ACIK_P_4X), { iterations: 10 });
  bench("20,000 <p without a closing >", () => void icerikBloklari(ACIK_P_ETIKETSIZ), { iterations: 20 });
  bench("1 MB light markup", () => void icerikBloklari(HAFIF), { iterations: 10 });
});

describe("walk and render", () => {
  bench("1 MB HTML issue", () => void ciz(BIR_MB), { iterations: 5 });
  bench("20,000 unclosed <p>", () => void ciz(ACIK_P), { iterations: 20 });
});
