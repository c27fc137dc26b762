import { describe, expect, test } from "vitest";
import {
  dosyaAdi, dosyaAdresi, dosyaBaglantisiMi, htmlMi, icerikBloklari, kalinParcalar, okumaSuresi, webSayfasi,
  type BultenBlogu,
} from "./icerik";

/** Blocks as "tur:text" with bold runs in brackets, for compact tables. */
const ozet = (b: BultenBlogu[]) => b.map((x) => `${x.tur}:${x.parcalar.map((p) => (p.kalin ? `[${p.metin}]` : p.metin)).join("")}`);

describe("HTML content", () => {
  test.each([
    [
      "headings, paragraphs and items; a div between them is dropped",
      "<h2>Genel</h2><p>Bir</p><div>düşer</div><p>İki</p><ul><li>a</li><li>b</li><li>c</li></ul>",
      ["baslik:Genel", "paragraf:Bir", "paragraf:İki", "madde:a", "madde:b", "madde:c"],
    ],
    ["h1 heads, h3 to h6 sub-head, blockquote quotes", "<h1>A</h1><h3>B</h3><h6>C</h6><blockquote>D</blockquote>", ["baslik:A", "altbaslik:B", "altbaslik:C", "alinti:D"]],
    ["bold runs keep their blanks; empty pieces go", "<p>Temalar: <b>ihracat</b>, <strong>enerji</strong></p>", ["paragraf:Temalar: [ihracat], [enerji]"]],
    ["line breaks become blanks and white space collapses", "<p>  a<br>b \n\t c<BR/>d  </p>", ["paragraf: a b c d "]],
    ["only div and br: one paragraph per line", "<div>a<br>b</div>\n<div> c &amp; d </div><br/><br>", ["paragraf:a", "paragraf:b", "paragraf:c & d"]],
    ["em alone marks HTML", "<em>Not</em> metin", ["paragraf:Not metin"]],
    ["mixed-case names and attributes", '<P CLASS="x">Büyük</P><Li\nid=1>m</lI>', ["paragraf:Büyük", "madde:m"]],
    ["an unclosed element runs to the end of the text", "<p>a<p>b<h2>c", ["paragraf:abc"]],
    ["an unclosed bold run runs to the end of its element", "<p>x <b>y</p><p>z</p>", ["paragraf:x [y]", "paragraf:z"]],
    ["nested items end at the nearest closing tag", "<li>a<ul><li>b</li></ul>c</li><li>d</li>", ["madde:ab", "madde:d"]],
    ["references decode after the tags are gone", "<p>&lt;b&gt;kalın değil&lt;/b&gt; &lira;100 &times; 2 &percnt;5 &#0;</p>", ["paragraf:<b>kalın değil</b> ₺100 × 2 %5 &#0;"]],
    ["empty elements are skipped", "<p> </p><li><b> </b></li><p>x</p>", ["paragraf:x"]],
    ["an open item ends at the next item and at the end of its list", "<ul><li>Madde bir<li>Madde iki</ul><p>Son</p>", ["madde:Madde bir", "madde:Madde iki", "paragraf:Son"]],
    ["an open item ends at the next block", "<ol><li>a<h2>B</h2><li>c<p>d", ["madde:a", "baslik:B", "madde:c", "paragraf:d"]],
    ["an open item steps over a nested list", "<ul><li>a<ul><li>b</li></ul><li>c</ul>", ["madde:ab", "madde:c"]],
    ["a closed item keeps the paragraphs inside it", "<ul><li><p>x</p><p>y</p></li><li>z</li></ul>", ["madde:xy", "madde:z"]],
  ])("%s", (_ad, girdi, beklenen) => {
    expect(ozet(icerikBloklari(girdi))).toEqual(beklenen);
  });

  test.each([
    ["<pre> and <param> are not p, <br> and <blockquote> are not b", "<pre>kod</pre><param x><p>a<br>b<blockquote>c</blockquote></p>", ["paragraf:a bc"]],
    ["</pre> does not close p", "<p>x</pre>y</p>", ["paragraf:xy"]],
    ["a bold look-alike is an ordinary tag", "<p><bdi>x</bdi><button>y</button><body>z</p>", ["paragraf:xyz"]],
    ["<span> marks HTML but is no block", "<span>a</span>\n<span>b</span>", ["paragraf:a", "paragraf:b"]],
  ])("look-alikes: %s", (_ad, girdi, beklenen) => {
    expect(ozet(icerikBloklari(girdi))).toEqual(beklenen);
  });
});

describe("hostile HTML leaves text only", () => {
  test.each([
    [
      "scripts, styles, handlers and javascript: links",
      '<script>alert(1)</script><p onclick="alert(2)">Merhaba <a href="javascript:alert(3)">tıkla</a></p><img src=x onerror=alert(4)><style>p{color:red}</style><svg onload=alert(5)>',
      ["paragraf:Merhaba tıkla"],
    ],
    ["mixed-case script with attributes and a spaced end tag", '<p>a</p><ScRiPt type="module">alert(1)</sCrIpT ><p>b</p>', ["paragraf:a", "paragraf:b"]],
    ["an unclosed script swallows the rest", "<p>a</p><script>alert(1)<p>b</p>", ["paragraf:a"]],
    ["comments go, also around markup", "<!-- <p>gizli</p> --><p>görünür</p><!-- açık kalan <p>x</p>", ["paragraf:görünür"]],
    ["script text inside a tag name stays text", "<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>", ["paragraf:<script>alert(1)</script>"]],
    ["iframe and object contents are just text", '<p><iframe src="https://kötü.example"></iframe><object data=x>o</object></p>', ["paragraf:o"]],
    ["a scriptx tag is not a script", "<p>a<scriptx>b</scriptx></p>", ["paragraf:ab"]],
  ])("%s", (_ad, girdi, beklenen) => {
    const bloklar = icerikBloklari(girdi);
    expect(ozet(bloklar)).toEqual(beklenen);
  });

  test("20,000 unclosed paragraphs give one block holding every word", () => {
    const bloklar = icerikBloklari("<p>k ".repeat(20_000));
    expect(bloklar).toHaveLength(1);
    expect(bloklar[0].parcalar[0].metin.split(" ").filter(Boolean)).toHaveLength(20_000);
  });
});

describe("light markup", () => {
  test.each([
    ["heading, divider, item, quotation", "## Başlık\n---\n1) birinci\n> alıntı", ["baslik:Başlık", "ayrac:", "madde:birinci", "alinti:alıntı"]],
    ["levels and markers", "# A\n### B\n###### C\n####### D\n* x\n• y\n12. z\n123. w\n***\n___", ["baslik:A", "altbaslik:B", "altbaslik:C", "paragraf:####### D", "madde:x", "madde:y", "madde:z", "paragraf:123. w", "ayrac:", "ayrac:"]],
    ["lines gather into paragraphs; CR LF and CR are line ends", "a\r\n  b  \r\rc\n- d\ne", ["paragraf:a b", "paragraf:c", "madde:d", "paragraf:e"]],
    ["references are decoded first, so &gt; quotes", "&gt; alıntı\n&lira;5", ["alinti:alıntı", "paragraf:₺5"]],
    ["i and a tags stay as text", '<i>eğik</i> <a href="javascript:x">bağ</a>', ['paragraf:<i>eğik</i> <a href="javascript:x">bağ</a>']],
    ["a lone marker character is a paragraph", ">\n#\n--", ["paragraf:> # --"]],
  ])("%s", (_ad, girdi, beklenen) => {
    expect(ozet(icerikBloklari(girdi))).toEqual(beklenen);
  });

  test.each([
    ["**bir** düz __iki__", [["bir", true], [" düz ", false], ["iki", true]]],
    ["** açık değil** ve **a **", [["** açık değil** ve **a **", false]]],
    ["x**y**z", [["x", false], ["y", true], ["z", false]]],
    ["**a__b**c__", [["a__b", true], ["c__", false]]],
    ["**", [["**", false]]],
    ["", []],
  ])("bold runs of %j", (girdi, beklenen) => {
    expect(kalinParcalar(girdi).map((p) => [p.metin, p.kalin])).toEqual(beklenen);
  });

  test("thousands of unclosed markers stay text", () => {
    const metin = "**a **b ".repeat(10_000).trim();
    expect(kalinParcalar(metin)).toEqual([{ metin, kalin: false }]);
  });
});

describe("file links", () => {
  const TABAN = "http://127.0.0.1:8787";
  test.each([
    ["/files/2025-03.pdf", "2025-03.pdf", "http://127.0.0.1:8787/files/2025-03.pdf"],
    ["  HTTPS://cdn.example/Grafik.PNG ", "Grafik.PNG", "https://cdn.example/Grafik.PNG"],
    ["//elsewhere.example/x.pdf", "x.pdf", "http://127.0.0.1:8787/elsewhere.example/x.pdf"],
    ["/\\elsewhere.example/x.jpeg", "x.jpeg", "http://127.0.0.1:8787//elsewhere.example/x.jpeg"],
    ["/a/b.webp", "b.webp", "http://127.0.0.1:8787/a/b.webp"],
  ])("%j is a file link", (girdi, ad, adres) => {
    expect(dosyaBaglantisiMi(girdi)).toBe(true);
    expect(icerikBloklari(girdi)).toEqual([]);
    expect(dosyaAdi(girdi)).toBe(ad);
    const sonuc = dosyaAdresi(girdi, TABAN + "//");
    expect(sonuc).toBe(adres);
    if (!girdi.trim().toLowerCase().startsWith("http")) expect(new URL(sonuc!).host).toBe("127.0.0.1:8787");
  });

  test.each([
    ["/files/x.pdf\nikinci satır"], ["javascript:alert(1)//x.pdf"], ["files/x.pdf"], ["/x.pdf?indir=1"], ["ftp://h/x.pdf"],
    ["/" + "a".repeat(396) + ".pdf"], ["/x.gif"], [""], [null],
  ])("%j is not", (girdi) => {
    expect(dosyaBaglantisiMi(girdi)).toBe(false);
  });

  test("a link followed by a second line is light markup", () => {
    expect(ozet(icerikBloklari("/files/2025-03.pdf\nAçıklama"))).toEqual(["paragraf:/files/2025-03.pdf Açıklama"]);
  });

  test("the web page carries the slug encoded", () => {
    expect(webSayfasi("../../api/me?x=1 #y", TABAN)).toBe("http://127.0.0.1:8787/bulletin/..%2F..%2Fapi%2Fme%3Fx%3D1%20%23y");
    expect(webSayfasi("a", "javascript:")).toBeNull();
  });
});

test("HTML is told apart by its opening tags only", () => {
  expect(htmlMi("a </p> b")).toBe(false);
  expect(htmlMi("<i>x</i> <a href=y>z</a>")).toBe(false);
  expect(htmlMi("x <table border=1>")).toBe(true);
  expect(htmlMi("3 <p")).toBe(false);
});

test.each([
  [250, 1],
  [300, 2],
  [99, 1],
  [0, 0],
])("%i words read in %i minutes", (kelime, dakika) => {
  const metin = Array.from({ length: kelime }, () => "söz").join(" ");
  expect(okumaSuresi(icerikBloklari(metin))).toBe(dakika);
});
