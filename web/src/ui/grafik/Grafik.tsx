import "./grafik.css";
import { createContext, useContext, type ReactNode } from "react";
import { dogrusalOlcek, guzelAdimlar, yolMetni, yuvarla, type Aralik } from "./olcek";

// The drawing is an SVG with a view box stretched to its panel (strokes do not scale);
// axis labels are page text beside it, so they stay legible at any panel size.

export type GrafikTonu = "accent" | "pos" | "neg" | "warn" | "sonuk" | "metin";

export interface GrafikBaglami {
  /** Data → view-box units. */
  x: (v: number) => number;
  y: (v: number) => number;
  genislik: number;
  yukseklik: number;
}

const Baglam = createContext<GrafikBaglami | null>(null);

/** The scales of the enclosing `Grafik`, for pieces of a screen's own. */
export function useGrafik(): GrafikBaglami {
  const b = useContext(Baglam);
  if (!b) throw new Error("useGrafik yalnızca Grafik içinde kullanılır");
  return b;
}

export interface EksenAyari {
  /** Tick values in data units (default: round values over the range). */
  adimlar?: readonly number[];
  bicim?: (v: number) => string;
  /** Grid lines at the ticks (default true). */
  izgara?: boolean;
}

export interface GrafikOzellikleri {
  /** Accessible name of the drawing. */
  etiket: string;
  xAlan: Aralik;
  yAlan: Aralik;
  /** Height of the drawing in pixels (default 160); the width follows the panel. */
  yukseklik?: number;
  /** View box (default 1000 × 200). */
  kutu?: { genislik: number; yukseklik: number };
  xEksen?: EksenAyari;
  yEksen?: EksenAyari;
  /** Width of the y-label column in pixels (default 44). */
  yEtiketGenisligi?: number;
  sinif?: string;
  children?: ReactNode;
}

const ton = (t: GrafikTonu | undefined, ek?: string) => ["grf-ton-" + (t ?? "accent"), ek].filter(Boolean).join(" ");

/** A chart frame: the stretched drawing, optional grid lines and axis labels. */
export function Grafik({
  etiket, xAlan, yAlan, yukseklik = 160, kutu = { genislik: 1000, yukseklik: 200 },
  xEksen, yEksen, yEtiketGenisligi = 44, sinif, children,
}: GrafikOzellikleri) {
  const b: GrafikBaglami = {
    x: dogrusalOlcek(xAlan, [0, kutu.genislik]),
    y: dogrusalOlcek(yAlan, [kutu.yukseklik, 0]),
    genislik: kutu.genislik,
    yukseklik: kutu.yukseklik,
  };
  const xAdim = xEksen ? (xEksen.adimlar ?? guzelAdimlar(xAlan[0], xAlan[1], 6)) : [];
  const yAdim = yEksen ? (yEksen.adimlar ?? guzelAdimlar(yAlan[0], yAlan[1], 4)) : [];
  const oranX = (v: number) => (b.x(v) / kutu.genislik) * 100;
  const oranY = (v: number) => (b.y(v) / kutu.yukseklik) * 100;
  const icStil = { left: yEksen ? yEtiketGenisligi : 0, bottom: xEksen ? 16 : 0 };
  return (
    <div className={sinif ? `grf ${sinif}` : "grf"} style={{ height: yukseklik }}>
      <div className="grf-ic" style={icStil}>
        <svg
          className="grf-svg"
          viewBox={`0 0 ${kutu.genislik} ${kutu.yukseklik}`}
          preserveAspectRatio="none"
          role="img"
          aria-label={etiket}
        >
          {yEksen?.izgara !== false && yAdim.map((v) => (
            <line key={`y${v}`} className="grf-izgara" x1={0} x2={kutu.genislik} y1={yuvarla(b.y(v))} y2={yuvarla(b.y(v))} vectorEffect="non-scaling-stroke" />
          ))}
          {xEksen?.izgara !== false && xAdim.map((v) => (
            <line key={`x${v}`} className="grf-izgara" y1={0} y2={kutu.yukseklik} x1={yuvarla(b.x(v))} x2={yuvarla(b.x(v))} vectorEffect="non-scaling-stroke" />
          ))}
          <Baglam.Provider value={b}>{children}</Baglam.Provider>
        </svg>
        {yAdim.map((v) => (
          <span key={`ye${v}`} className="grf-etiket grf-etiket-y" style={{ top: `${oranY(v)}%`, width: yEtiketGenisligi - 4 }}>
            {(yEksen?.bicim ?? String)(v)}
          </span>
        ))}
        {xAdim.map((v) => (
          <span key={`xe${v}`} className="grf-etiket grf-etiket-x" style={{ left: `${oranX(v)}%` }}>
            {(xEksen?.bicim ?? String)(v)}
          </span>
        ))}
      </div>
    </div>
  );
}

export type Nokta = readonly [number, number | null | undefined];

/** A line through [x, y] points in data units; a missing y breaks it. */
export function Cizgi({ noktalar, ton: t, kesikli, sinif }: { noktalar: readonly Nokta[]; ton?: GrafikTonu; kesikli?: boolean; sinif?: string }) {
  const b = useGrafik();
  const d = yolMetni(noktalar.map(([x, y]) => [b.x(x), typeof y === "number" && Number.isFinite(y) ? b.y(y) : null]));
  return <path className={ton(t, `grf-cizgi${kesikli ? " grf-kesikli" : ""}${sinif ? ` ${sinif}` : ""}`)} d={d} vectorEffect="non-scaling-stroke" />;
}

/** The area between a line and a base value (default the lower end of the y range); points with a missing y are left out. */
export function Alan({ noktalar, taban, ton: t, sinif }: { noktalar: readonly Nokta[]; taban?: number; ton?: GrafikTonu; sinif?: string }) {
  const b = useGrafik();
  const dolu = noktalar.filter((n): n is readonly [number, number] => typeof n[1] === "number" && Number.isFinite(n[1]));
  if (dolu.length < 2) return null;
  const ty = taban === undefined ? b.yukseklik : b.y(taban);
  const ust = dolu.map(([x, y]) => `${yuvarla(b.x(x))} ${yuvarla(b.y(y))}`).join("L");
  const d = `M${yuvarla(b.x(dolu[0][0]))} ${yuvarla(ty)}L${ust}L${yuvarla(b.x(dolu[dolu.length - 1][0]))} ${yuvarla(ty)}Z`;
  return <path className={ton(t, `grf-alan${sinif ? ` ${sinif}` : ""}`)} d={d} />;
}

/** The band between two lines over the same x values (a percentile band). */
export function Bant({ alt, ust, ton: t, sinif }: { alt: readonly Nokta[]; ust: readonly Nokta[]; ton?: GrafikTonu; sinif?: string }) {
  const b = useGrafik();
  const ok = (n: Nokta) => typeof n[1] === "number" && Number.isFinite(n[1]);
  const u = ust.filter(ok).map(([x, y]) => `${yuvarla(b.x(x))} ${yuvarla(b.y(y as number))}`);
  const a = alt.filter(ok).map(([x, y]) => `${yuvarla(b.x(x))} ${yuvarla(b.y(y as number))}`).reverse();
  if (u.length === 0 || a.length === 0) return null;
  return <path className={ton(t, `grf-bant${sinif ? ` ${sinif}` : ""}`)} d={`M${[...u, ...a].join("L")}Z`} />;
}

export interface Cubuk {
  x: number;
  y: number | null | undefined;
  ton?: GrafikTonu;
  /** Tooltip. */
  baslik?: string;
}

/** Bars from a base value (default 0) to y, each `genislik` data units wide and centred on x. */
export function Cubuklar({ veri, genislik, taban = 0, ton: t }: { veri: readonly Cubuk[]; genislik: number; taban?: number; ton?: GrafikTonu }) {
  const b = useGrafik();
  return (
    <g>
      {veri.map((c, i) => {
        if (typeof c.y !== "number" || !Number.isFinite(c.y)) return null;
        const x0 = b.x(c.x - genislik / 2);
        const x1 = b.x(c.x + genislik / 2);
        const y0 = b.y(taban);
        const y1 = b.y(c.y);
        return (
          <rect
            key={i}
            className={ton(c.ton ?? t, "grf-cubuk")}
            x={yuvarla(Math.min(x0, x1))}
            width={yuvarla(Math.abs(x1 - x0))}
            y={yuvarla(Math.min(y0, y1))}
            height={yuvarla(Math.abs(y1 - y0))}
          >
            {c.baslik && <title>{c.baslik}</title>}
          </rect>
        );
      })}
    </g>
  );
}

/** A horizontal line at a data value (a base line, a target). */
export function YatayCizgi({ y, ton: t = "sonuk", kesikli }: { y: number; ton?: GrafikTonu; kesikli?: boolean }) {
  const b = useGrafik();
  const py = yuvarla(b.y(y));
  return <line className={ton(t, `grf-cizgi${kesikli ? " grf-kesikli" : ""}`)} x1={0} x2={b.genislik} y1={py} y2={py} vectorEffect="non-scaling-stroke" />;
}

export interface YuzdelikYolu {
  /** The percentile (5, 25, 50…). */
  p: number;
  noktalar: readonly Nokta[];
}

/**
 * A percentile fan: paths sorted by percentile are paired from the outside in (lowest with
 * highest) into bands that darken inwards; with an odd count the middle path is the accent line.
 */
export function YuzdelikYelpazesi({ yollar }: { yollar: readonly YuzdelikYolu[] }) {
  const s = [...yollar].sort((a, b) => a.p - b.p);
  const bantlar: { alt: YuzdelikYolu; ust: YuzdelikYolu }[] = [];
  for (let i = 0; i < Math.floor(s.length / 2); i++) bantlar.push({ alt: s[i], ust: s[s.length - 1 - i] });
  const orta = s.length % 2 === 1 ? s[(s.length - 1) / 2] : null;
  return (
    <g>
      {bantlar.map((b, i) => (
        <Bant key={`${b.alt.p}-${b.ust.p}`} alt={b.alt.noktalar} ust={b.ust.noktalar} sinif={`grf-bant-${Math.min(i, 2)}`} />
      ))}
      {orta && <Cizgi noktalar={orta.noktalar} />}
    </g>
  );
}

export interface KivilcimOzellikleri {
  degerler: readonly (number | null | undefined)[];
  etiket: string;
  /** Height in pixels (default 40); the width follows the box. */
  yukseklik?: number;
  ton?: GrafikTonu;
  /** Shown instead of the drawing when fewer than two values are finite. */
  yetersiz?: ReactNode;
}

/** A sparkline: the values evenly spaced across a 100 × 40 view box, stretched to its box. */
export function Kivilcim({ degerler, etiket, yukseklik = 40, ton: t, yetersiz = null }: KivilcimOzellikleri) {
  const sayilar = degerler.filter((v): v is number => typeof v === "number" && Number.isFinite(v));
  if (sayilar.length < 2) return <>{yetersiz}</>;
  const min = Math.min(...sayilar);
  const max = Math.max(...sayilar);
  const y = dogrusalOlcek([min, max], [38, 2]);
  const x = dogrusalOlcek([0, Math.max(1, degerler.length - 1)], [0, 100]);
  const d = yolMetni(degerler.map((v, i) => [x(i), typeof v === "number" && Number.isFinite(v) ? (min === max ? 38 : y(v)) : null]));
  return (
    <svg className="grf-kivilcim" viewBox="0 0 100 40" preserveAspectRatio="none" role="img" aria-label={etiket} style={{ height: yukseklik }}>
      <path className={ton(t, "grf-cizgi")} d={d} vectorEffect="non-scaling-stroke" />
    </svg>
  );
}

export interface LejantOgesi {
  etiket: string;
  ton?: GrafikTonu;
  kesikli?: boolean;
  /** Drawn as a filled swatch (a band) rather than a line. */
  dolgu?: boolean;
}

/** The legend of a chart. */
export function Lejant({ ogeler }: { ogeler: readonly LejantOgesi[] }) {
  return (
    <div className="grf-lejant">
      {ogeler.map((o) => (
        <span key={o.etiket} className="grf-lejant-oge">
          <span className={ton(o.ton, o.dolgu ? "grf-lejant-dolgu" : `grf-lejant-cizgi${o.kesikli ? " grf-kesikli" : ""}`)} aria-hidden="true" />
          {o.etiket}
        </span>
      ))}
    </div>
  );
}
