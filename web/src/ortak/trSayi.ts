// The number helpers live in ui/sayi; kept for the screens that still import them from here.
export { trSayi, sonlu as sonluMu } from "../ui/sayi";
