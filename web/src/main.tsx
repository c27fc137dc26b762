import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./stil/ana.css";

function Gecici() {
  return <div className="gecici">QUORVIN</div>;
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <Gecici />
  </StrictMode>,
);
