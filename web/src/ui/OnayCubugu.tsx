import "./OnayCubugu.css";
import type { ReactNode } from "react";

export interface OnayCubuguOzellikleri {
  /** The question ("THYAO izleme listesinden kaldırılsın mı?"). */
  metin: ReactNode;
  /** The danger button's label, and its label while the request runs. */
  onayEtiketi: string;
  calisiyorEtiketi?: string;
  /** The request is running: both buttons are disabled. */
  calisiyor: boolean;
  /** The last attempt's error, shown beside the question. */
  hata?: ReactNode;
  onOnayla: () => void;
  onVazgec: () => void;
  /** "Vazgeç" before the danger button (the watch list); otherwise the danger button comes first. */
  vazgecOnce?: boolean;
  /** Accessible label of the bar. */
  etiket?: string;
  sinif?: string;
}

/** Inline confirmation of a destructive action: the question, a danger button and "Vazgeç". */
export function OnayCubugu({
  metin, onayEtiketi, calisiyorEtiketi, calisiyor, hata, onOnayla, onVazgec, vazgecOnce = false, etiket, sinif,
}: OnayCubuguOzellikleri) {
  const vazgec = (
    <button type="button" className="onay-dugme" disabled={calisiyor} onClick={onVazgec}>
      Vazgeç
    </button>
  );
  return (
    <div className={sinif ? `onay ${sinif}` : "onay"} role="alertdialog" aria-label={etiket}>
      <span className="onay-metin">{metin}</span>
      {hata !== undefined && hata !== null && hata !== false && <span className="onay-hata">{hata}</span>}
      <div className="onay-dugmeler">
        {vazgecOnce && vazgec}
        <button type="button" className="onay-dugme onay-dugme-tehlike" disabled={calisiyor} onClick={onOnayla}>
          {calisiyor && calisiyorEtiketi ? calisiyorEtiketi : onayEtiketi}
        </button>
        {!vazgecOnce && vazgec}
      </div>
    </div>
  );
}

export default OnayCubugu;
