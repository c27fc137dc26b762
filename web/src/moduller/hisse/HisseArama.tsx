import SembolAramaKutusu from "../../ortak/SembolAramaKutusu";

export interface HisseAramaOzellikleri {
  onSec: (borsa: string, sembol: string) => void;
  genis?: boolean;
}

export default function HisseArama({ onSec, genis }: HisseAramaOzellikleri) {
  return <SembolAramaKutusu onek="his" sinif={genis ? "his-ara-genis" : undefined} onSec={(s) => onSec(s.exchange, s.symbol)} />;
}
