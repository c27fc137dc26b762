import type { ReactElement } from "react";
import { tablodan } from "../cekirdek/veri/okuyucu";

export interface IkonOzellikleri {
  ad: string;
  boyut?: number;
  className?: string;
}

// Line drawings on a 16×16 grid; each key a few strokes.
const CIZIMLER: Record<string, ReactElement> = {
  piyasalar: (<><path d="M2 13.5h12" /><path d="M2.5 11 6 7l3 2.5 4.5-6" /></>),
  hisse: (<><path d="M5 2v12M11 3v10" /><rect x="3.5" y="5" width="3" height="5" /><rect x="9.5" y="6" width="3" height="4" /></>),
  kripto: (<><path d="M8 1.5 13.5 4.75v6.5L8 14.5 2.5 11.25v-6.5Z" /><path d="M6.5 5.5h2.25a1.25 1.25 0 0 1 0 2.5H6.5h2.75a1.25 1.25 0 0 1 0 2.5H6.5Z" /></>),
  heatmap: (<><rect x="2" y="2" width="7" height="7" /><rect x="9" y="2" width="5" height="4" /><rect x="9" y="6" width="5" height="8" /><rect x="2" y="9" width="7" height="5" /></>),
  "endeksler-emtia": (<><path d="M2 14h12" /><path d="M4 14V9M7 14V5M10 14V7M13 14V3" /></>),
  skorlar: (<path d="m8 2 1.8 3.8 4.1.5-3 2.8.8 4.1L8 11.2l-3.7 2 .8-4.1-3-2.8 4.1-.5Z" />),
  karne: (<><path d="M4 1.5h6l2.5 2.5v10.5H4Z" /><path d="m6 9 1.5 1.5L10.5 7" /></>),
  risk: (<><path d="M8 1.5 13 3.5v4c0 3.2-2.2 5.6-5 7-2.8-1.4-5-3.8-5-7v-4Z" /><path d="M8 5.5v3.5M8 11v.01" /></>),
  arastirma: (<><path d="M6 2v4.5L2.5 13a1 1 0 0 0 .9 1.5h9.2a1 1 0 0 0 .9-1.5L10 6.5V2" /><path d="M5 2h6M4.5 10.5h7" /></>),
  radar: (<><circle cx="8" cy="8" r="6" /><circle cx="8" cy="8" r="3" /><path d="M8 8l4.2-4.2" /></>),
  simulasyon: (<><path d="M1.5 8c1.6-4 3.3-4 4.9 0s3.3 4 4.9 0" /><path d="M11.3 8c.8-2 1.6-3 2.4-3" /></>),
  makro: (<><circle cx="8" cy="8" r="6" /><path d="M2 8h12M8 2c-2 2-2 10 0 12M8 2c2 2 2 10 0 12" /></>),
  islami: (<><path d="M10.5 2.5a5.5 5.5 0 1 0 3 8.5 4.5 4.5 0 0 1-3-8.5Z" /><path d="m12 4 .5 1 1 .3-.8.7.2 1-.9-.5-.9.5.2-1-.8-.7 1-.3Z" /></>),
  watchlist: (<><path d="M1.5 8S4 3.5 8 3.5 14.5 8 14.5 8 12 12.5 8 12.5 1.5 8 1.5 8Z" /><circle cx="8" cy="8" r="2" /></>),
  portfoy: (<><rect x="2" y="5" width="12" height="8.5" /><path d="M6 5V3h4v2M2 9h12" /></>),
  alarmlar: (<><path d="M4 11V7a4 4 0 0 1 8 0v4l1.5 1.5h-11Z" /><path d="M6.5 14h3" /></>),
  ajanda: (<><rect x="2" y="3" width="12" height="11" /><path d="M2 6.5h12M5 1.5v3M11 1.5v3" /></>),
  haberler: (<><path d="M2 3h9v11H3.5A1.5 1.5 0 0 1 2 12.5Z" /><path d="M11 6h3v6.5a1.5 1.5 0 0 1-3 0M4.5 6h4M4.5 8.5h4M4.5 11h4" /></>),
  bultenler: (<><rect x="1.5" y="3.5" width="13" height="9" /><path d="m1.5 4 6.5 5 6.5-5" /></>),
  fonlar: (<><path d="M8 2a6 6 0 1 0 6 6H8Z" /><path d="M10 1.5a4.5 4.5 0 0 1 4.5 4.5H10Z" /></>),
  "halka-arzlar": (<><path d="M2.5 14h11" /><path d="M8 11.5V2.5M4.5 6 8 2.5 11.5 6" /></>),
  egitim: (<><path d="M1.5 6 8 3l6.5 3L8 9Z" /><path d="M4.5 7.5v3.5c1 1 2.2 1.5 3.5 1.5s2.5-.5 3.5-1.5V7.5M14.5 6v4" /></>),
  ayarlar: (<><circle cx="8" cy="8" r="2.25" /><path d="M8 1.5v2M8 12.5v2M1.5 8h2M12.5 8h2M3.4 3.4l1.4 1.4M11.2 11.2l1.4 1.4M3.4 12.6l1.4-1.4M11.2 4.8l1.4-1.4" /></>),
  ara: (<><circle cx="7" cy="7" r="4.5" /><path d="m10.3 10.3 4 4" /></>),
  komut: (<><rect x="1.5" y="2.5" width="13" height="11" /><path d="m4.5 6 2 2-2 2M8.5 10.5h3" /></>),
  kullanici: (<><circle cx="8" cy="5.5" r="3" /><path d="M2.5 14.5c.6-3 2.8-4.5 5.5-4.5s4.9 1.5 5.5 4.5" /></>),
  cikis: (<><path d="M9.5 2.5h-7v11h7" /><path d="M6.5 8h8M11.5 5l3 3-3 3" /></>),
  daralt: (<path d="M10 3.5 5.5 8l4.5 4.5M13.5 3.5 9 8l4.5 4.5" />),
  genislet: (<path d="M6 3.5 10.5 8 6 12.5M2.5 3.5 7 8l-4.5 4.5" />),
  uyari: (<><path d="M8 1.75 14.75 13.75H1.25Z" /><path d="M8 6v4M8 11.75v.01" /></>),
};

const BILINMEYEN = <circle cx="8" cy="8" r="5.5" />;

export function Ikon({ ad, boyut = 16, className }: IkonOzellikleri) {
  return (
    <svg
      className={className}
      width={boyut}
      height={boyut}
      viewBox="0 0 16 16"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.25}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {tablodan(CIZIMLER, ad) ?? BILINMEYEN}
    </svg>
  );
}

export const ikonAdlari = Object.keys(CIZIMLER);

export default Ikon;
