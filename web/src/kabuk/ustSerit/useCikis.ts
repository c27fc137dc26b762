import { useLogout } from "../../cekirdek/veri/sorgular";

/**
 * The one sign-out of the top strip and the palette: the local sign-out, whose failure is
 * ignored (the session and the cache are dropped either way), then the sign-in form.
 */
export function useCikis(onCikis: () => void) {
  const cikis = useLogout();
  const cikisYap = () =>
    cikis
      .mutateAsync()
      .catch(() => undefined)
      .then(onCikis);
  return { cikisYap, suruyor: cikis.isPending };
}
