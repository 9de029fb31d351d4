#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "print/plannings/WinImpression.h"

namespace zem {
namespace WinImpDesiderataParentsEleves {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace ARe = WinAffRencontre;

const Traduction::TTexte Textes[] = {
    {"FicImpDesiderataParentsElevesImpressionDesiderataResponsables", "Impression des souhaits des parents"},
    {"FicImpDesiderataParentsElevesListeDesDesiderata", "Liste des souhaits"},
    {"FicImpDesiderataParentsElevesUneListeParEleve", "Une liste par élève"},
    {"FicImpDesiderataParentsElevesVeuillezTrouverCiJoint",
     "Veuillez trouver ci-joint la liste des professeurs de votre enfant. Merci d'indiquer les rencontres "
     "que vous souhaitez."},
    {"FicImpDesiderataParentsElevesLegendeFacultative", "Rencontre facultative"},
    {"FicImpDesiderataParentsElevesLegendeSouhaitee", "Rencontre souhaitée"},
    {"FicImpDesiderataParentsElevesLegendePriorite", "Rencontre prioritaire"},
    {"FicImpDesiderataParentsElevesLegendePasDeRencontre", "Pas de rencontre"},
    {"FicImpDesiderataParentsElevesResponsables", "Responsables"},
    {"FicImpDesiderataParentsElevesFacultative", "Facultative"},
    {"FicImpDesiderataParentsElevesSouhaitee", "Souhaitée"},
    {"FicImpDesiderataParentsElevesPrioritaire", "Prioritaire"},
    {"FicImpDesiderataProfesseurFac", "Fac"},
    {"FicImpDesiderataProfesseurSouh", "Souh"},
    {"FicImpDesiderataProfesseurPrio", "Prio"},
    {"FicImpDesiderataParentsElevesF", "F"},
    {"FicImpDesiderataParentsElevesS", "S"},
    {"FicImpDesiderataParentsElevesP", "P"},
    {"FicImpDesiderataProfesseurRencontre", "Rencontre"},
    {"FicAffDesideratasRencontreDesiderata", "Souhait"},
    {"FicAffDesideratasRencontrePasDe", "Pas de"},
    {"FicAffDesideratasRencontreRencontre", "rencontre"},
    {"WinConstMatiere", "Matière"},
    {"WinAffRencontreEt", "et"},
    {"WinImpressionDisposition", "Disposition"},
};

// Where each option lies from byte 1004.
constexpr std::size_t OAdresse = 0, OEnveloppe = 1, OSaisie = 2, ODateDeRetour = 3, ODateRetour = 4,
                      OMode = 12, OUneListe = 13, OTexteIntro = 14, OIntroduction = 15, OPasDeRencontre = 241,
                      OPrenomProf = 242, OProfPrincipal = 243, OLegendes = 244, OTailleLegende = 64,
                      ODesiderataProf = 500, Taille = 501;

void EcrireTexte(std::vector<std::uint8_t>& o, std::size_t debut, const std::string& texte, std::size_t capacite) {
  const std::size_t n = std::min(texte.size(), capacite);
  o[debut] = static_cast<std::uint8_t>(n);
  std::memcpy(o.data() + debut + 1, texte.data(), n);
}

std::string LireTexte(const std::vector<std::uint8_t>& o, std::size_t debut, std::size_t capacite) {
  const std::size_t n = std::min<std::size_t>(o[debut], capacite);
  return std::string(reinterpret_cast<const char*>(o.data() + debut + 1), n);
}

const char* const ClesLegendes[4] = {
    "FicImpDesiderataParentsElevesLegendeFacultative", "FicImpDesiderataParentsElevesLegendeSouhaitee",
    "FicImpDesiderataParentsElevesLegendePriorite", "FicImpDesiderataParentsElevesLegendePasDeRencontre"};

std::string NomsDesResponsables(std::uint32_t r1, std::uint32_t r2) {
  if (r1 == 0 || r2 == 0) return WinResponsable::NomCompletResponsable(r1 == 0 ? r2 : r1);
  return WinResponsable::NomCompletResponsable(r1) + " et " + WinResponsable::NomCompletResponsable(r2);
}

std::string TexteResponsables(std::uint32_t r1, std::uint32_t r2) {
  if (r1 == 0 || r2 == 0) return r1 == 0 && r2 == 0 ? std::string() : WinResponsable::CiviliteEtNomResponsable(r1 == 0 ? r2 : r1);
  return WinResponsable::CiviliteEtNomResponsable(r1) + " " + Traduire("WinAffRencontreEt") + " " +
         WinResponsable::CiviliteEtNomResponsable(r2);
}

TLigneImpDesiderataParentsEleves Ligne(const char* genre) {
  TLigneImpDesiderataParentsEleves l;
  l.Genre = genre;
  return l;
}

// What one fill keeps: the rows, whether the headings repeat a title.
struct TRemplissage {
  TLignesImpDesiderataParentsEleves& Lignes;
  bool TitreRepete;
  const std::string& ColonneTri;

  void Titre(const std::string& texte, std::uint32_t eleve) {
    TLigneImpDesiderataParentsEleves t = Ligne("TListe");
    t.Texte = Coupe(texte + "   -   " + Traduire("WinConstEleve") + " : " + WinEleve::NomPrenomEleve(eleve), 255);
    t.Eleve = eleve;
    Lignes.Ajouter(std::move(t));
    Lignes.Ajouter();
  }
  void Colonnes() {
    Lignes.Ajouter(Ligne("TCol1"));
    Lignes.Ajouter(Ligne("TCol2"));
  }
  void Controle(std::uint32_t eleve) {
    const int parPage = Lignes.LignesParPage();
    if (parPage <= 0) return;
    const auto L = static_cast<std::uint32_t>(parPage);
    const std::uint32_t p = Lignes.Nombre() % L;
    if (p != 0 && p + 3 < L) return;
    if (p != 0) Lignes.CompleterPage();
    // A title carried over names both parents of the student.
    if (TitreRepete)
      Titre(NomsDesResponsables(WinResponsable::NumeroResponsable1DeLEleve(eleve),
                                WinResponsable::NumeroResponsable2DeLEleve(eleve)),
            eleve);
    Colonnes();
  }
  // One list of the students' meetings for the side (1, 2, 3).
  void Liste(const std::vector<std::uint32_t>& eleves, int cote, const std::string& titre) {
    ARe::CreerListeRencontres();
    for (const std::uint32_t e : eleves) ARe::AjouterRencontresDeLEleve(e, cote, false, false);
    ARe::TrierListeRencontres(ColonneTri);
    if (!titre.empty()) Titre(titre, eleves.front());
    Colonnes();
    for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) {
      const TLigneRencontre& r = ARe::LigneRencontre(k);
      Controle(r.Eleve);
      TLigneImpDesiderataParentsEleves l = Ligne("Liste");
      l.Eleve = r.Eleve;
      l.Responsable1 = r.Responsable1;
      l.Responsable2 = r.Responsable2;
      l.Professeur = r.Professeur;
      l.Matiere = r.Matiere;
      l.Etat = r.Etat;
      l.VoeuParents = r.VoeuEleve;
      l.VoeuProfesseur = r.VoeuProfesseur;
      l.Texte = Coupe(TexteResponsables(r.Responsable1, r.Responsable2), 255);
      Lignes.Ajouter(std::move(l));
    }
    Lignes.CompleterPage();
  }
};

bool Separees(std::uint32_t eleve) { return WinResponsablesEleve::RencontresSepareesEleve(eleve); }

}  // namespace

TOptions OptionsParDefaut() {
  TOptions o;
  const TDateTime aujourdhui = Date();
  const TDateTime fin = WinPreference::InfosBaseCourante().DateFinAnnee;
  o.DateRetour = fin != 0 && aujourdhui > fin ? fin : aujourdhui;
  o.Introduction = Coupe(Traduire("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"), CapaciteIntroduction);
  for (int i = 0; i < 4; ++i) o.Legendes[i] = Coupe(Traduire(ClesLegendes[i]), CapaciteLegende);
  return o;
}

std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  const auto b = [](bool x) { return static_cast<std::uint8_t>(x ? 1 : 0); };
  v[OAdresse] = b(o.AdresseDesParents);
  v[OEnveloppe] = b(o.EnveloppeAFenetre);
  v[OSaisie] = b(o.SaisieIndisponibilites);
  v[ODateDeRetour] = b(o.DateDeRetour);
  // Little-endian, as every record of the base.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &o.DateRetour, sizeof bits);
  for (std::size_t i = 0; i < 8; ++i) v[ODateRetour + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  v[OMode] = b(o.ModeDesiderata);
  v[OUneListe] = b(o.UneListeParEleve);
  v[OTexteIntro] = b(o.TexteIntroduction);
  EcrireTexte(v, OIntroduction, o.Introduction, CapaciteIntroduction);
  v[OPasDeRencontre] = b(o.PasDeRencontre);
  v[OPrenomProf] = b(o.PrenomProf);
  v[OProfPrincipal] = b(o.NomProfPrincipal);
  for (std::size_t i = 0; i < 4; ++i) EcrireTexte(v, OLegendes + i * OTailleLegende, o.Legendes[i], CapaciteLegende);
  v[ODesiderataProf] = b(o.DesiderataProf);
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets) {
  std::vector<std::uint8_t> v = octets;
  v.resize(Taille, 0);
  TOptions o;
  o.AdresseDesParents = v[OAdresse] != 0;
  o.EnveloppeAFenetre = v[OEnveloppe] != 0;
  o.SaisieIndisponibilites = v[OSaisie] != 0;
  o.DateDeRetour = v[ODateDeRetour] != 0;
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8; ++i) bits |= std::uint64_t{v[ODateRetour + i]} << (8 * i);
  std::memcpy(&o.DateRetour, &bits, sizeof bits);
  o.ModeDesiderata = v[OMode] != 0;
  o.UneListeParEleve = v[OUneListe] != 0;
  o.TexteIntroduction = v[OTexteIntro] != 0;
  o.Introduction = LireTexte(v, OIntroduction, CapaciteIntroduction);
  o.PasDeRencontre = v[OPasDeRencontre] != 0;
  o.PrenomProf = v[OPrenomProf] != 0;
  o.NomProfPrincipal = v[OProfPrincipal] != 0;
  for (std::size_t i = 0; i < 4; ++i) o.Legendes[i] = LireTexte(v, OLegendes + i * OTailleLegende, CapaciteLegende);
  o.DesiderataProf = v[ODesiderataProf] != 0;
  return o;
}

TOptions OptionsDesOctetsAnciens(const std::vector<std::uint8_t>& octets, const std::string& introduction,
                                 const std::string (&legendes)[4]) {
  std::vector<std::uint8_t> v = octets;
  v.resize(Taille, 0);
  // The four options from their older places to the current ones.
  const std::uint8_t pasDeRencontre = v[15], prenom = v[16], principal = v[17];
  v[OPasDeRencontre] = pasDeRencontre;
  v[OPrenomProf] = prenom;
  v[OProfPrincipal] = principal;
  v[ODesiderataProf] = 0;
  TOptions o = OptionsDesOctets(v);
  o.Introduction = Coupe(introduction, CapaciteIntroduction);
  for (std::size_t i = 0; i < 4; ++i) o.Legendes[i] = Coupe(legendes[i], CapaciteLegende);
  return o;
}

bool LireParametresImpression(std::istream* flux, const TypeVersion& version) {
  if (!flux || Version::EstAnterieure(version, {11, 0, 4}) || !Version::EstAnterieure(version, {12, 0, 0, 0}))
    return flux != nullptr;
  const TOptions defauts = OptionsParDefaut();
  std::string introduction = defauts.Introduction;
  std::string legendes[4];
  for (std::size_t i = 0; i < 4; ++i) legendes[i] = defauts.Legendes[i];
  // A length byte and its characters, the length trusted up to the capacity.
  const auto texte = [&](std::size_t capacite, std::string& t) {
    std::vector<char> b(capacite + 1);
    flux->read(b.data(), static_cast<std::streamsize>(b.size()));
    if (static_cast<std::size_t>(flux->gcount()) != b.size()) return false;
    t.assign(b.data() + 1, std::min<std::size_t>(static_cast<std::uint8_t>(b[0]), capacite));
    return true;
  };
  std::string lus[5];
  bool lu = texte(CapaciteIntroduction, lus[0]);
  for (std::size_t i = 0; i < 4 && lu; ++i) lu = texte(CapaciteLegende, lus[i + 1]);
  if (lu) {
    introduction = lus[0];
    for (std::size_t i = 0; i < 4; ++i) legendes[i] = lus[i + 1];
  }
  // The records' options begin with their second block (byte 1004).
  for (const std::int32_t numero : {NumeroImpressionListe, NumeroImpressionFiche}) {
    WinImpression::TArticleParametres a{};
    if (!WinImpression::LireParametres(numero, a)) continue;
    const std::vector<std::uint8_t> anciens(a.Bloc2.begin(), a.Bloc2.end());
    const std::vector<std::uint8_t> o = OctetsOptions(OptionsDesOctetsAnciens(anciens, introduction, legendes));
    std::copy(o.begin(), o.end(), a.Bloc2.begin());
    WinImpression::EcrireParametres(a);
  }
  return lu;
}

bool PlusieursResponsables(const std::vector<std::uint32_t>& eleves, bool uneListeParEleve) {
  return !uneListeParEleve && (eleves.size() >= 2 || (eleves.size() == 1 && Separees(eleves.front())));
}

void Remplir(TLignesImpDesiderataParentsEleves& lignes, const std::vector<std::uint32_t>& eleves,
             bool uneListeParEleve, const std::string& colonneTri) {
  TRemplissage r{lignes, uneListeParEleve || eleves.size() == 1, colonneTri};
  std::vector<std::uint32_t> ensemble;
  for (const std::uint32_t e : eleves) {
    const std::uint32_t r1 = WinResponsable::NumeroResponsable1DeLEleve(e),
                        r2 = WinResponsable::NumeroResponsable2DeLEleve(e);
    const bool separees = Separees(e);
    if (uneListeParEleve || (eleves.size() == 1 && !separees)) {
      if (separees) {
        const bool deux = r1 != 0 && r2 != 0;
        if (r1 != 0 && WinResponsablesEleve::Responsable1ConvoqueEleve(e))
          r.Liste({e}, deux ? 1 : 3, WinResponsable::NomCompletResponsable(r1));
        if (r2 != 0 && WinResponsablesEleve::Responsable2ConvoqueEleve(e))
          r.Liste({e}, deux ? 2 : 3, WinResponsable::NomCompletResponsable(r2));
      } else {
        r.Liste({e}, 3, NomsDesResponsables(r1, r2));
      }
    } else if (eleves.size() == 1) {
      r.Liste({e}, 3, std::string());
    } else {
      ensemble.push_back(e);
    }
  }
  if (!ensemble.empty()) r.Liste(ensemble, 3, std::string());
}

std::string TitreNiveau(int niveau, const std::function<bool(const std::string&)>& tient) {
  static const char* const longs[] = {"FicImpDesiderataParentsElevesFacultative",
                                      "FicImpDesiderataParentsElevesSouhaitee",
                                      "FicImpDesiderataParentsElevesPrioritaire"};
  static const char* const courts[] = {"FicImpDesiderataProfesseurFac", "FicImpDesiderataProfesseurSouh",
                                       "FicImpDesiderataProfesseurPrio"};
  static const char* const lettres[] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                        "FicImpDesiderataParentsElevesP"};
  const auto n = static_cast<std::size_t>(std::clamp(niveau, 0, 2));
  if (tient(Traduire(longs[2]))) return Traduire(longs[n]);
  if (tient(Traduire(courts[2]) + ".")) return Traduire(courts[n]) + ".";
  return Traduire(lettres[n]);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The block the print settings' chain reads after the teachers' wishes':
  // never written again, nothing of it kept outside the two records.
  WinImpression::TRoutinesBloc r = WinImpression::RoutinesBlocBrut(WinImpression::TBloc::VoeuxParents);
  r.Lire = &LireParametresImpression;
  r.Reinitialiser = [](bool) {};
  WinImpression::DefinirBloc(WinImpression::TBloc::VoeuxParents, std::move(r));
}

}  // namespace WinImpDesiderataParentsEleves
}  // namespace zem
