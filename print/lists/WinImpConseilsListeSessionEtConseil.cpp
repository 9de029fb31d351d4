#include "print/lists/WinImpConseilsListeSessionEtConseil.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Comparai.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinImpConseilsListeSessionEtConseil {

using Traduction::Traduire;

const std::array<TDefinitionColonne, NombreColonnes> Catalogue{{
    {"ColListeConseilCouleur", 20, "FicImpConseilsListeSessionEtConseilCouleur",
     "WinColonCouleurCourt"},
    {"ColListeConseilClasse", 100, "WinConstClasse", "WinColonClasseCourt"},
    {"ColListeConseilEtat", 40, "WinColonEtatLong", "WinColonEtatCourt"},
    {"ColListeConseilDate", 80, "FicImpConseilsListeSessionEtConseilDate", ""},
    {"ColListeConseilHeure", 70, "FicImpConseilsListeSessionEtConseilHeure", ""},
    {"ColListeConseilDuree", 70, "FicImpConseilsListeSessionEtConseilDuree", ""},
    {"ColListeConseilCloture", 80, "FicListeSessionEtConseilTitreClotureDuConseil",
     "FicListeSessionEtConseilTitreClotureDuConseilCourt"},
    {"ColListeConseilPresident", 100, "FicImpConseilsListeSessionEtConseilPresident",
     "FicImpConseilsListeSessionEtConseilPresidentCourt"},
    {"ColListeConseilSalle", 100, "FicImpConseilsListeSessionEtConseilSalle", "WinColonSalleCourt"},
    {"ColListeConseilProfPrincipal", 100, "WinColonProfPrincipalLong", "WinColonProfPrincipalCourt"},
}};

namespace {

const Traduction::TTexte Textes[] = {
    {"FicImpConseilsListeSessionEtConseilCouleur", "Couleur"},
    {"WinColonCouleurCourt", "Coul."},
    {"WinConstClasse", "Classe"},
    {"WinColonClasseCourt", "Classe"},
    {"WinColonEtatLong", "Etat"},
    {"WinColonEtatCourt", "Etat"},
    {"FicImpConseilsListeSessionEtConseilDate", "Date"},
    {"FicImpConseilsListeSessionEtConseilHeure", "Heure"},
    {"FicImpConseilsListeSessionEtConseilDuree", "Durée"},
    {"FicListeSessionEtConseilTitreClotureDuConseil", "Clôture"},
    {"FicListeSessionEtConseilTitreClotureDuConseilCourt", "Clôt."},
    {"FicImpConseilsListeSessionEtConseilPresident", "Président"},
    {"FicImpConseilsListeSessionEtConseilPresidentCourt", "Prés."},
    {"FicImpConseilsListeSessionEtConseilSalle", "Salle"},
    {"WinColonSalleCourt", "Salle"},
    {"WinColonProfPrincipalLong", "Professeur principal"},
    {"WinColonProfPrincipalCourt", "P. princ."},
};

// The store: index 1 the name (unique), index 2 the rank as its bytes lie
// in memory.
TColonneConseil* colonnes = nullptr;
TOptionsConseils options;

std::uint32_t NumeroDeNom(std::string_view nom) {
  if (!colonnes) return 0;
  TColonneConseil cle{};
  cle.Nom.Assigner(nom.substr(0, 30));
  const std::uint32_t n =
      Xi::NumeroAuRang(colonnes, Xi::RangDeCle(colonnes, 1, &cle), 1);
  const auto* a = static_cast<const TColonneConseil*>(Xi::ArticleSi(colonnes, n));
  return a && Comparai::ComparaisonString(&a->Nom, &cle.Nom, sizeof cle.Nom) == 0 ? n : 0;
}

const TColonneConseil& Article(std::uint32_t n) {
  return *static_cast<const TColonneConseil*>(Xi::Article(colonnes, n));
}

std::vector<TColonneConseil> Parcours(std::uint32_t index) {
  std::vector<TColonneConseil> v;
  for (Xi::TCurseurXi c(colonnes, index); c.Suivant();)
    v.push_back(*static_cast<const TColonneConseil*>(c.Article()));
  return v;
}

// Ranks 1 to 10, each once: what the column order and the width memory
// (indexed by rank) need.
bool RangsValides() {
  std::array<bool, NombreColonnes + 1> vus{};
  for (const TColonneConseil& c : Parcours(1)) {
    if (c.Rang < 1 || c.Rang > static_cast<std::int32_t>(NombreColonnes) || vus[c.Rang])
      return false;
    vus[c.Rang] = true;
  }
  return true;
}

}  // namespace

std::uint8_t IndiceColonneConseil(std::string_view nom) {
  for (std::size_t i = 0; i < Catalogue.size(); ++i)
    if (nom == Catalogue[i].Nom) return static_cast<std::uint8_t>(i);
  return 0;
}

std::string TitreCourt(std::uint8_t indice) {
  if (indice >= NombreColonnes) return {};
  const TDefinitionColonne& d = Catalogue[indice];
  return Traduire(*d.CleTitreCourt ? d.CleTitreCourt : d.CleTitreLong);
}

std::string TitreLong(std::uint8_t indice) {
  return indice < NombreColonnes ? Traduire(Catalogue[indice].CleTitreLong) : std::string{};
}

void CreerColonnesConseil() {
  DetruireColonnesConseil();
  Xi::Creer(colonnes, 0, sizeof(TColonneConseil), 2);
  Xi::DefinirIndex(colonnes, 1, 1, true);
  Xi::DefinirSegment(colonnes, 1, 1, &colonnes->Nom, sizeof colonnes->Nom,
                     Comparai::ComparaisonString);
  Xi::DefinirIndex(colonnes, 2, 1, false);
  Xi::DefinirSegment(colonnes, 2, 1, &colonnes->Rang, sizeof colonnes->Rang,
                     Comparai::ComparaisonCaracteres);
}

void DetruireColonnesConseil() {
  if (colonnes) Xi::Detruire(colonnes);
  colonnes = nullptr;
}

void CreerColonnesConseilParDefaut() {
  if (!colonnes) return;
  for (std::size_t i = 0; i < Catalogue.size(); ++i) {
    TColonneConseil c{};
    c.Nom.Assigner(Catalogue[i].Nom);
    c.Options = BitImprimee | BitOfferte;
    c.Rang = static_cast<std::int32_t>(i + 1);
    c.Largeur = Catalogue[i].Largeur;
    *colonnes = c;
    Xi::Inserer(colonnes);
  }
}

void TitrerColonnesConseil() {
  if (!colonnes) return;
  for (TColonneConseil c : Parcours(1)) {
    c.TitreLong.Assigner(TitreLong(IndiceColonneConseil(c.Nom.str())));
    EnregistrerColonneConseil(c);
  }
}

void ReinitialiserColonnesConseil() {
  for (std::size_t i = 0; i < Catalogue.size(); ++i) {
    TColonneConseil c{};
    if (!ChercherColonneConseil(Catalogue[i].Nom, c)) continue;
    c.Options |= BitImprimee | BitOfferte;
    c.Rang = static_cast<std::int32_t>(i + 1);
    c.Largeur = Catalogue[i].Largeur;
    EnregistrerColonneConseil(c);
  }
}

bool EcrireColonnesConseil(std::ostream* flux) {
  if (!flux) return true;
  std::uint8_t n[4];
  OctetsFichier::Ecrire32(n, Xi::NombreArticles(colonnes));
  bool ok = FIO::Services.ProcEcrireBloc(*flux, n, 4);
  for (const TColonneConseil& c : Parcours(1)) {
    if (!ok) break;
    std::uint8_t b[TailleEnregistrement] = {};
    OctetsFichier::EcrireTexte(b, c.Nom);
    b[31] = c.Options;
    OctetsFichier::EcrireTexte(b + 32, c.TitreLong);
    OctetsFichier::Ecrire32(b + 56, static_cast<std::uint32_t>(c.Rang));
    OctetsFichier::Ecrire32(b + 60, static_cast<std::uint32_t>(c.Largeur));
    ok = FIO::Services.ProcEcrireBloc(*flux, b, static_cast<std::int32_t>(TailleEnregistrement));
  }
  return ok;
}

bool LireColonnesConseil(std::istream* flux, const TypeVersion& version) {
  if (!flux || Version::EstAnterieure(version, {11})) return true;
  std::uint8_t n[4] = {};
  if (!FIO::Services.ProcLireBloc(*flux, n, 4)) return false;
  const auto nombre = static_cast<std::int32_t>(OctetsFichier::Lire32(n));
  if (nombre < 0) return false;
  for (std::int32_t i = 0; i < nombre; ++i) {
    std::uint8_t b[TailleEnregistrement] = {};
    if (!FIO::Services.ProcLireBloc(*flux, b, static_cast<std::int32_t>(TailleEnregistrement)))
      return false;
    TColonneConseil c{};
    if (!ChercherColonneConseil(OctetsFichier::LireTexte<30>(b).str(), c)) continue;
    c.Options = static_cast<std::uint8_t>((c.Options & ~BitImprimee) | (b[31] & BitImprimee));
    c.Rang = static_cast<std::int32_t>(OctetsFichier::Lire32(b + 56));
    EnregistrerColonneConseil(c);
  }
  if (!RangsValides()) {
    TitrerColonnesConseil();
    ReinitialiserColonnesConseil();
  }
  return true;
}

bool ChercherColonneConseil(std::string_view nom, TColonneConseil& colonne) {
  const std::uint32_t n = NumeroDeNom(nom);
  if (n == 0) return false;
  colonne = Article(n);
  return true;
}

bool ChercherColonneConseilParRang(std::int32_t rang, TColonneConseil& colonne) {
  for (const TColonneConseil& c : Parcours(2))
    if (c.Rang == rang) {
      colonne = c;
      return true;
    }
  return false;
}

bool EnregistrerColonneConseil(const TColonneConseil& colonne) {
  const std::uint32_t n = NumeroDeNom(colonne.Nom.str());
  if (n == 0 || !Xi::AllerA(colonnes, n)) return false;
  *colonnes = colonne;
  return Xi::Modifier(colonnes);
}

std::vector<TColonneConseil> ColonnesConseilParRang() {
  // The rank index compares bytes low first: exact below 256, which is
  // all a valid store holds; the sort keeps any other rank in its place.
  std::vector<TColonneConseil> v = Parcours(2);
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.Rang < b.Rang; });
  return v;
}

std::vector<TColonneConseil> ColonnesConseilOffertes(bool imprimees) {
  std::vector<TColonneConseil> v;
  for (const TColonneConseil& c : ColonnesConseilParRang())
    if ((c.Options & BitOfferte) && ((c.Options & BitImprimee) != 0) == imprimees) v.push_back(c);
  return v;
}

void OrdonnerColonnesConseil(const std::vector<std::string>& imprimees) {
  std::int32_t rang = 1;
  std::vector<std::string> faits;
  for (const std::string& nom : imprimees) {
    TColonneConseil c{};
    if (!ChercherColonneConseil(nom, c) || !(c.Options & BitOfferte)) continue;
    if (std::find(faits.begin(), faits.end(), c.Nom.str()) != faits.end()) continue;
    c.Options |= BitImprimee;
    c.Rang = rang++;
    EnregistrerColonneConseil(c);
    faits.push_back(c.Nom.str());
  }
  const auto fait = [&](const TColonneConseil& c) {
    return std::find(faits.begin(), faits.end(), c.Nom.str()) != faits.end();
  };
  for (TColonneConseil c : ColonnesConseilParRang()) {
    if (!(c.Options & BitOfferte) || fait(c)) continue;
    c.Options = static_cast<std::uint8_t>(c.Options & ~BitImprimee);
    c.Rang = rang++;
    EnregistrerColonneConseil(c);
    faits.push_back(c.Nom.str());
  }
  for (TColonneConseil c : Parcours(1)) {
    if (fait(c)) continue;
    c.Rang = rang++;
    EnregistrerColonneConseil(c);
  }
}

bool ColonneConseilImprimee(std::uint8_t indice) {
  TColonneConseil c{};
  return indice < NombreColonnes && ChercherColonneConseil(Catalogue[indice].Nom, c) &&
         (c.Options & (BitImprimee | BitOfferte)) == (BitImprimee | BitOfferte);
}

TOptionsConseils& Options() { return options; }

TOptionsConseils OptionsValides(TOptionsConseils o) {
  const TOptionsConseils d;
  if (o.ChoixImpression > 2) o.ChoixImpression = d.ChoixImpression;
  if (o.NombrePresidentsParPage < 1 || o.NombrePresidentsParPage > 10)
    o.NombrePresidentsParPage = d.NombrePresidentsParPage;
  if (o.ColonneTri >= NombreColonnes) o.ColonneTri = d.ColonneTri;
  if (o.FormatNomProfesseur != 6 && o.FormatNomProfesseur != 7 && o.FormatNomProfesseur != 9)
    o.FormatNomProfesseur = d.FormatNomProfesseur;
  return o;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  CreerColonnesConseil();
  CreerColonnesConseilParDefaut();
  TitrerColonnesConseil();
  options = {};
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::ImpConseilsSessions,
      {[](std::istream& f) { return LireColonnesConseil(&f, WinParametreUtilisateur::VersionLue()); },
       [](std::ostream& f) { return EcrireColonnesConseil(&f); },
       [] {
         TitrerColonnesConseil();
         ReinitialiserColonnesConseil();
       }});
}

void Finaliser() {
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ImpConseilsSessions,
                                          {});
  DetruireColonnesConseil();
}

}  // namespace zem::WinImpConseilsListeSessionEtConseil
