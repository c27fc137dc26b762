// The model cards' own queries: one answer per model and stock, kept two minutes.
import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../cekirdek/api/istemci";
import { yol } from "../../cekirdek/veri/adres";

const modelYollari = {
  "h-morvek": "/api/scores",
  "h-dcf": "/api/dcf",
  "h-dalio": "/api/dalio",
  "h-graham": "/api/graham",
  "h-piotroski": "/api/piotroski",
} as const;

export type ModelAnahtari = keyof typeof modelYollari;

/** Path of a model answer; the exchange and the symbol are both URI-encoded. */
export function modelYolu(anahtar: ModelAnahtari, borsa: string, sembol: string): string {
  return yol(modelYollari[anahtar], borsa, sembol);
}

function useModel(anahtar: ModelAnahtari, borsa: string, sembol: string) {
  return useQuery({
    queryKey: [anahtar, borsa, sembol],
    queryFn: () => apiGet<unknown>(modelYolu(anahtar, borsa, sembol)),
    staleTime: 120_000,
    retry: false,
    enabled: !!sembol,
  });
}

export const useHisseMorvek = (borsa: string, sembol: string) => useModel("h-morvek", borsa, sembol);
export const useHisseDcf = (borsa: string, sembol: string) => useModel("h-dcf", borsa, sembol);
export const useHisseDalio = (borsa: string, sembol: string) => useModel("h-dalio", borsa, sembol);
export const useHisseGraham = (borsa: string, sembol: string) => useModel("h-graham", borsa, sembol);
export const useHissePiotroski = (borsa: string, sembol: string) => useModel("h-piotroski", borsa, sembol);

/** The query of a tab key; any key outside the first four is Piotroski. */
export function modelAnahtari(model: string): ModelAnahtari {
  switch (model) {
    case "quorvin": return "h-morvek";
    case "dcf": return "h-dcf";
    case "dalio": return "h-dalio";
    case "graham": return "h-graham";
    default: return "h-piotroski";
  }
}
