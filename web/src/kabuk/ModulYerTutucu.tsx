// Kept until every placeholder screen imports the stand-in from ortak/.
export { ModulYerTutucu } from "../ortak/ModulYerTutucu";
