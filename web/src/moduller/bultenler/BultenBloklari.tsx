import type { BultenBlogu, MetinParcasi } from "./icerik";

function Parcalar({ parcalar }: { parcalar: MetinParcasi[] }) {
  return (
    <>
      {parcalar.map((p, i) => (p.kalin ? <strong className="bt-kalin" key={i}>{p.metin}</strong> : <span key={i}>{p.metin}</span>))}
    </>
  );
}

/** Each block type has its own fixed element; nothing is created from service text. */
export function Blok({ blok }: { blok: BultenBlogu }) {
  switch (blok.tur) {
    case "baslik":
      return <h3 className="bt-b-baslik"><Parcalar parcalar={blok.parcalar} /></h3>;
    case "altbaslik":
      return <h4 className="bt-b-altbaslik"><Parcalar parcalar={blok.parcalar} /></h4>;
    case "madde":
      return <p className="bt-b-madde"><Parcalar parcalar={blok.parcalar} /></p>;
    case "alinti":
      return <blockquote className="bt-b-alinti"><Parcalar parcalar={blok.parcalar} /></blockquote>;
    case "ayrac":
      return <hr className="bt-b-ayrac" />;
    default:
      return <p className="bt-b-paragraf"><Parcalar parcalar={blok.parcalar} /></p>;
  }
}

export function BultenBloklari({ bloklar }: { bloklar: readonly BultenBlogu[] }) {
  return <div className="bt-bloklar">{bloklar.map((b, i) => <Blok blok={b} key={i} />)}</div>;
}
