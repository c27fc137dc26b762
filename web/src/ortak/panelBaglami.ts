import { createContext, useContext } from "react";
import { useInRouterContext, useLocation } from "react-router";

interface PanelBilgisi {
  yol: string;
  odakli: boolean;
}

export const PanelBaglami = createContext<PanelBilgisi | null>(null);

/**
 * The path of the panel this screen is rendered in, its own and not the focused one.
 * Outside a panel (tests, a lone screen) it falls back to the router's location.
 */
export function usePanelYolu(): string {
  const panel = useContext(PanelBaglami);
  if (panel) return panel.yol;
  // Whether a router is present never changes for a mounted screen, so the hook order holds.
  // eslint-disable-next-line react-hooks/rules-of-hooks
  const konum = useInRouterContext() ? useLocation() : null;
  return konum ? konum.pathname + konum.search : "/";
}

/** Whether this screen's panel is the focused one (true outside a panel). */
export function usePanelOdakli(): boolean {
  return useContext(PanelBaglami)?.odakli ?? true;
}
