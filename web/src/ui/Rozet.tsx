import type { ReactNode } from "react";

export interface RozetOzellikleri {
  ton?: string;
  /** Tooltip. */
  baslik?: string;
  children?: ReactNode;
}

export default function Rozet({ ton = "notr", baslik, children }: RozetOzellikleri) {
  const sinif = ton && ton !== "notr" ? `rozet rozet-${ton}` : "rozet";
  return (
    <span className={sinif} title={baslik ?? undefined}>
      {children}
    </span>
  );
}

export { Rozet };
