import { modulTablosu } from "../moduller";
import { kisayolHarfleriOlustur } from "./harfler";

/** The chord letter of every module, built once from the module table. */
export const kisayolHarfleri = kisayolHarfleriOlustur(modulTablosu);
