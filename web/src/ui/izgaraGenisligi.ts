/** Column widths of the grid: a column never narrower than what its cells show whole. */

/** A track list split at its top-level spaces: "minmax(80px, 1fr) 62px" gives two tracks. */
export function izgaraIzleri(izgara: string): string[] {
  return ustDuzeyBol(izgara, (c) => /\s/.test(c));
}

function ustDuzeyBol(metin: string, ayracMi: (c: string) => boolean): string[] {
  const parcalar: string[] = [];
  let derinlik = 0;
  let parca = "";
  for (const c of metin) {
    if (c === "(") derinlik++;
    else if (c === ")") derinlik--;
    if (derinlik === 0 && ayracMi(c)) {
      if (parca.trim()) parcalar.push(parca.trim());
      parca = "";
    } else {
      parca += c;
    }
  }
  if (parca.trim()) parcalar.push(parca.trim());
  return parcalar;
}

const ANAHTAR_SOZCUK = /^(auto|min-content|max-content)$/i;

/**
 * The track list with column i at least `enAz[i]` px wide; other columns as given. A list with
 * `repeat()` maps no track to a column and stays as it is; so does a `fit-content()` track.
 */
export function enAzIzgara(izgara: string, enAz: readonly (number | undefined)[]): string {
  if (!enAz.some((e) => e !== undefined && e > 0)) return izgara;
  const izler = izgaraIzleri(izgara);
  if (izler.some((iz) => /^repeat\(/i.test(iz))) return izgara;
  return izler
    .map((iz, i) => {
      const e = enAz[i];
      if (e === undefined || !(e > 0) || /^fit-content\(/i.test(iz)) return iz;
      const px = `${Math.ceil(e)}px`;
      const mm = /^minmax\((.*)\)$/i.exec(iz);
      if (!mm) return `minmax(${px}, ${iz})`;
      const [alt, ust] = ustDuzeyBol(mm[1], (c) => c === ",");
      return ANAHTAR_SOZCUK.test(alt) ? `minmax(${px}, ${ust})` : `minmax(max(${alt}, ${px}), ${ust})`;
    })
    .join(" ");
}

/**
 * Per column, the width a cell of these rows needs where its content reaches past its padding
 * (the content's own boxes, so a part that shrinks with an ellipsis needs nothing); no entry
 * where every cell shows its content whole. The flash marker covers the cell and is not content.
 */
export function tasanGenislikler(satirlar: Iterable<Element>): number[] {
  const gerekli: number[] = [];
  const bosluklar = new Map<string, [number, number]>();
  const aralik = document.createRange();
  const metinOlcer = typeof aralik.getBoundingClientRect === "function";
  for (const satir of satirlar) {
    let i = 0;
    for (const hucre of satir.children) {
      const sutun = i++;
      let sol = Infinity;
      let sag = -Infinity;
      for (const d of hucre.childNodes) {
        let r: DOMRect;
        if (d.nodeType === Node.ELEMENT_NODE) {
          if ((d as Element).classList.contains("vt-flas")) continue;
          r = (d as Element).getBoundingClientRect();
        } else if (metinOlcer && d.nodeType === Node.TEXT_NODE && d.nodeValue?.trim()) {
          aralik.selectNodeContents(d);
          r = aralik.getBoundingClientRect();
        } else {
          continue;
        }
        if (r.width === 0 && r.height === 0) continue;
        sol = Math.min(sol, r.left);
        sag = Math.max(sag, r.right);
      }
      if (sag < sol) continue;
      let b = bosluklar.get(hucre.className);
      if (!b) {
        const st = getComputedStyle(hucre);
        b = [parseFloat(st.paddingLeft) || 0, parseFloat(st.paddingRight) || 0];
        bosluklar.set(hucre.className, b);
      }
      const h = hucre.getBoundingClientRect();
      const ic = hucre.clientLeft;
      const tasma = Math.max(0, h.left + ic + b[0] - sol) + Math.max(0, sag - (h.left + ic + hucre.clientWidth - b[1]));
      if (tasma > 0.5) gerekli[sutun] = Math.max(gerekli[sutun] ?? 0, hucre.clientWidth + tasma);
    }
  }
  return gerekli;
}

/** Gives a cell whose text ends in an ellipsis its whole text as tooltip, and takes a tooltip it gave back once the text fits. */
export function kisaltmaIpucu(hucre: HTMLElement): void {
  const kesik = [hucre, ...hucre.querySelectorAll<HTMLElement>("*")].some(
    (e) => e.scrollWidth > e.clientWidth + 0.5 && getComputedStyle(e).textOverflow === "ellipsis",
  );
  const metin = (hucre.textContent ?? "").replace(/\s+/g, " ").trim();
  if (kesik && metin) {
    if (hucre.getAttribute("title") !== metin) hucre.setAttribute("title", metin);
    hucre.dataset.vtIpucu = "";
  } else if (hucre.dataset.vtIpucu !== undefined) {
    hucre.removeAttribute("title");
    delete hucre.dataset.vtIpucu;
  }
}
