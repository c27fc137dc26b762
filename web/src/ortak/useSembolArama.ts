import { useEffect, useRef, useState, type ChangeEvent } from "react";
import { useSymbolSearch } from "../cekirdek/veri/sorgular";

export const ARAMA_SONUC_SINIRI = 8;

/**
 * The symbol search box's state: the text, the query taken 200 ms after the
 * last keystroke, and a list that opens on focus or typing and closes 120 ms
 * after the box loses focus (so a press on a result still lands). Results
 * belong to the query: until it equals the trimmed text in the box there are
 * none, and the box counts as searching.
 */
export function useSembolArama() {
  const [metin, setMetin] = useState("");
  const [sorgu, setSorgu] = useState("");
  const [acik, setAcik] = useState(false);
  const kapatma = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => {
    const t = setTimeout(() => setSorgu(metin.trim()), 200);
    return () => clearTimeout(t);
  }, [metin]);
  useEffect(() => () => clearTimeout(kapatma.current), []);

  const arama = useSymbolSearch(sorgu);
  const kirpik = metin.trim();
  const guncel = sorgu === kirpik;
  // A result without a symbol cannot be opened or listed.
  const sonuclar = guncel
    ? (arama.data ?? []).filter((s) => typeof s.symbol === "string" && s.symbol.trim() !== "").slice(0, ARAMA_SONUC_SINIRI)
    : [];

  const araniyor = !guncel || arama.isLoading;
  const listeAcik = acik && sorgu !== "" && kirpik !== "";
  /** The line the open list shows instead of results (searching, a failure given a text, none found); null when results show. */
  const bilgi = (hataMetni?: string): string | null =>
    araniyor ? "Aranıyor…" : arama.isError && hataMetni ? hataMetni : sonuclar.length === 0 ? "Sonuç yok" : null;

  return {
    metin,
    sorgu,
    acik,
    arama,
    sonuclar,
    /** The pause or the search for the text in the box is running. */
    araniyor,
    /** The list shows while open, with a query and text in the box. */
    listeAcik,
    girdi: {
      value: metin,
      onChange: (e: ChangeEvent<HTMLInputElement>) => {
        setMetin(e.target.value);
        setAcik(true);
      },
      onFocus: () => {
        clearTimeout(kapatma.current);
        setAcik(true);
      },
      onBlur: () => {
        clearTimeout(kapatma.current);
        kapatma.current = setTimeout(() => setAcik(false), 120);
      },
    },
    bilgi,
    /** What the box's live status reads out: the list's line, or how many results it shows; nothing while it is closed. */
    durum: (hataMetni?: string) => (listeAcik ? (bilgi(hataMetni) ?? `${sonuclar.length} sonuç`) : ""),
    temizle: () => {
      setMetin("");
      setSorgu("");
      setAcik(false);
    },
  };
}
