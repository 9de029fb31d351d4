#include "print/plannings/WinPrPla.h"

#include <algorithm>

namespace zem::WinPrPla {

TMiseEnPage CalculerMiseEnPage(const TEntreesMiseEnPage& e, bool HoraireDansCours) {
  TMiseEnPage m;
  const bool travers = e.PlacesEnTravers;
  m.Etat = (e.Portrait ? 0 : 2) + (travers ? 1 : 0);
  m.PremierePlace = e.PremierePlace;
  m.FinPlaces = e.DernierePlace + 1;
  m.NP = std::max(m.FinPlaces - m.PremierePlace, 1);
  m.R = std::max(e.RessourcesParGrille, 1);
  // The days form one grid along the places only where the page's long
  // side runs along them.
  m.GrilleUnique = e.GrilleUnique && e.TousJoursSurUnePage && (m.Etat == 0 || m.Etat == 3);
  m.G = e.TousJoursSurUnePage ? e.JoursCoches : e.GrillesParPage;
  if (e.TousJoursSurUnePage) {
    m.NX = e.NombreX;
    m.NY = e.NombreY;
  } else {
    m.NX = travers ? m.G : 1;
    m.NY = travers ? 1 : m.G;
  }
  m.NX = std::max(m.NX, 1);
  m.NY = std::max(m.NY, 1);
  if (m.GrilleUnique) m.OX = e.Portrait ? 2 * e.TailleTexte : e.LargeurTitres;
  m.UW = e.LargeurPage - m.OX - e.MargeGauche - e.MargeDroite;
  m.UH = e.HauteurPage - e.MargeHaut - e.MargeBas;
  m.BW = m.UW / m.NX;
  m.BH = (m.UH - e.HauteurPied) / m.NY;
  m.H = m.BH * m.NY;
  if (travers) m.RT = std::min(m.GrilleUnique ? 8 : e.LargeurTitres, m.BW - 1);
  const std::int32_t H = m.H;
  const std::int32_t diviseur = std::max(e.Diviseur, 1);
  m.TS = e.Portrait ? H / 49 : H / 39;
  m.HY = H / 18;
  m.GT = H / 13;
  switch (m.Etat) {
    case 0:
      if (m.GrilleUnique) m.GT = H / 18 + H / 49;
      m.GL = m.BW / 26;
      m.CW = (m.BW - m.GL) / m.R;
      m.GR = m.GL + m.CW * m.R;
      m.RH = ((m.GrilleUnique ? m.BH - e.TailleTexte : m.BH - m.GT)) / m.NP;
      m.GB = m.GT + m.RH * m.NP;
      m.Dixieme = m.CW / diviseur;
      break;
    case 1:
      m.LX = m.RT / 10;
      m.GL = m.RT;
      m.CW = (m.BW - m.RT) / m.NP;
      m.GR = m.RT + m.CW * m.NP;
      m.RH = (m.BH - H / 13) / m.R;
      m.GB = H / 13 + m.RH * m.R;
      m.Dixieme = m.RH / diviseur;
      break;
    case 2:
      m.GL = m.BW / 26;
      m.CW = (m.BW - m.GL) / m.R;
      m.GR = m.GL + m.CW * m.R;
      m.RH = (m.BH - H / 13) / m.NP;
      m.GB = H / 13 + m.RH * m.NP;
      m.Dixieme = m.CW / diviseur;
      break;
    default:
      m.LX = m.RT / 10;
      if (m.GrilleUnique) {
        m.HY += m.TS;
        m.GT += m.TS;
      }
      m.GL = m.RT;
      m.CW = (m.BW - m.RT) / m.NP;
      m.GR = m.RT + m.CW * m.NP;
      m.RH = (m.BH - m.GT) / m.R;
      m.GB = m.GT + m.RH * m.R;
      m.Dixieme = m.RH / diviseur;
      break;
  }
  m.HorairesDansCours = HoraireDansCours || m.NP == 1;
  m.SW = m.GR;
  m.SH = m.GB;
  return m;
}

std::vector<TPlaceRessource> PlacerRessources(std::int32_t Nombre, const TMiseEnPage& m) {
  std::vector<TPlaceRessource> places;
  const bool travers = m.Etat == 1 || m.Etat == 3;
  const std::int32_t R = std::max(m.R, 1);
  const std::int64_t parPage = static_cast<std::int64_t>(m.NX) * m.NY * R;
  std::int32_t page = 0, x0 = 0, y0 = 0;
  std::int64_t j = 0;
  for (std::int32_t n = 1; n <= Nombre; ++n) {
    ++j;
    TPlaceRessource p;
    p.Page = page;
    p.X0 = x0;
    p.Y0 = y0;
    p.Bande = static_cast<std::int32_t>((j - 1) % R);
    p.DebutBloc = R == 1 || j % R == 1;
    if (j == parPage || n == Nombre) {
      p.FinPage = true;
      j = 0;
      x0 = y0 = 0;
      ++page;
    } else if (j % R == 0) {
      if (travers) {
        x0 = static_cast<std::int32_t>(j / (static_cast<std::int64_t>(m.NY) * R)) * m.SW;
        y0 = 0;
      } else {
        x0 = 0;
        y0 = static_cast<std::int32_t>(j / (static_cast<std::int64_t>(m.NX) * R)) * m.SH;
      }
    }
    places.push_back(p);
  }
  return places;
}

TOrigine PlacerBlocJour(std::int32_t k, const TMiseEnPage& m) {
  const bool travers = m.Etat == 1 || m.Etat == 3;
  const std::int32_t NX = std::max(m.NX, 1), NY = std::max(m.NY, 1);
  if (travers) return {(k % NX) * m.SW, (k / NX) * m.SH};
  return {(k / NY) * m.SW, (k % NY) * m.SH};
}

}  // namespace zem::WinPrPla
