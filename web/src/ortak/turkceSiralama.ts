// The one Turkish collator lives with the sort module in ui/.
export { turkceKarsilastir } from "../ui/siralama";
