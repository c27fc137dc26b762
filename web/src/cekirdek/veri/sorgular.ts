// The shared query hooks, one file per domain under sorgu/; screens import them from here.
// Screen-local queries build on the same blocks: sorgu/temel (DK, useOturumVar,
// piyasaSaatleri), adres (yol, sorgu) and anahtarlar (queryKeys).
export * from "./sorgu/piyasa";
export * from "./sorgu/hisse";
export * from "./sorgu/analiz";
export * from "./sorgu/icerik";
export * from "./sorgu/hesap";
