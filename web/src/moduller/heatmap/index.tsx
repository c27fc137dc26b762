import "./index.css";
import { ModulYerTutucu } from "../../kabuk/ModulYerTutucu";

export default function Ekran() {
  return <ModulYerTutucu yol="heatmap" />;
}
