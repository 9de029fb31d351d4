/*
 * Builds the statement of service of one or more teachers as a flat list of lines, each with a
 * kind, numbered cells and a few marks for whoever draws it. ConstruireLignes goes through the
 * teachers, has AjouterLignesProfesseur append the lines of each, and fills up with blank lines so
 * that the next teacher starts on a new page. The data come from the current records of several
 * shared units, so the teacher has to be made current before the texts are read. The options
 * decide which optional rows exist, and the two functions that count the lines of a frame must
 * follow the same conditions.
 */
#include "ui/resources/teachers/WinImpVSProfesseurFicheIdent.h"

#include <algorithm>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"

namespace zem::WinImpVSProfesseurFicheIdent {

namespace {

namespace E = WinAffInfosProfesseurEnseignement;
using Traduction::Traduire;

// Some keys hold accents, a slash or a full stop. The calls below must repeat them character for
// character, and the file must keep its encoding, or the text is not found.
const Traduction::TTexte TextesEtatService[] = {
    {"FicImpVSProfesseurFicheIdentETATDESSERVICESDE", "ÉTAT DES SERVICES DE"},
    {"FicImpVSProfesseurFicheIdentANNEESCOLAIRE", "ANNÉE SCOLAIRE"},
    {"FicImpVSProfesseurFicheIdentETABLISSEMENT", "ÉTABLISSEMENT"},
    {"FicImpVSProfesseurFicheIdentAnneescolaireMin", "Année scolaire"},
    {"FicImpVSProfesseurFicheIdentCode", "Code"},
    {"FicImpVSProfesseurFicheIdentEtablissementMin", "Établissement"},
    {"FicImpVSProfesseurFicheIdentTelephone", "Téléphone"},
    {"FicImpVSProfesseurFicheIdentAdresse", "Adresse"},
    {"FicImpVSProfesseurFicheIdentENSEIGNANT", "ENSEIGNANT"},
    {"FicImpVSProfesseurFicheIdentCivilitéNomPrenom", "Civilité, nom, prénom"},
    {"FicImpVSProfesseurFicheIdentNomdejeunefille", "Nom de jeune fille"},
    {"FicImpVSProfesseurFicheIdentNumeroINSEE", "N° INSEE"},
    {"FicImpVSProfesseurFicheIdentDisciplinederecrutement", "Discipline de recrutement"},
    {"FicImpVSProfesseurFicheIdentDatedederniereinspection", "Date de dernière inspection"},
    {"FicImpVSProfesseurFicheIdentNoteInspection", "Note"},
    {"FicImpVSProfesseurFicheIdentInspecteur", "Inspecteur"},
    {"FicImpVSProfesseurFicheIdentDatedaffectation", "Date d'affectation"},
    {"FicImpVSProfesseurFicheIdentModalitedaffectation", "Modalité d'affectation"},
    {"FicImpVSProfesseurFicheIdentModalitedeservice", "Modalité de service"},
    {"FicImpVSProfesseurFicheIdentDatedentreeengrade", "Date d'entrée dans le grade"},
    {"FicImpVSProfesseurFicheIdentGrade", "Grade"},
    {"FicImpVSProfesseurFicheIdentEchelon", "Échelon"},
    {"FicImpVSProfesseurFicheIdentPOSTE", "POSTE"},
    {"FicImpVSProfesseurFicheIdentDiscipline", "Discipline"},
    {"FicImpVSProfesseurFicheIdentFonction", "Fonction"},
    {"FicImpVSProfesseurFicheIdentSupportStatut/Nature", "Support / nature"},
    {"FicImpVSProfesseurFicheIdentStatut", "Statut"},
    {"FicImpVSProfesseurFicheIdentApport", "Apport (ORS)"},
    {"FicImpVSProfesseurFicheIdentPosteCommentaire", "Commentaire"},
    {"FicImpVSProfesseurFicheIdentSERVICEDENSEIGNEMENT", "SERVICE D'ENSEIGNEMENT"},
    {"FicImpVSProfesseurFicheIdentMatière", "Matière"},
    {"FicImpVSProfesseurFicheIdentClasse/Gr.", "Classe / Gr."},
    {"FicImpVSProfesseurFicheIdentEff", "Eff."},
    {"FicImpVSProfesseurFicheIdentHens", "H. ens."},
    {"FicImpVSProfesseurFicheIdentTaux", "Taux"},
    {"FicImpVSProfesseurFicheIdentHPond", "H. pond."},
    {"FicImpVSProfesseurFicheIdentTotalDesHeuresDEnseignement",
     "Total des heures d'enseignement"},
    {"FicImpVSProfesseurFicheIdentActivitescomplementairespersonnelles",
     "Activités complémentaires personnelles"},
    {"FicImpVSProfesseurFicheIdentHeures", "Heures"},
    {"FicImpVSProfesseurFicheIdentTotaldesheurescomplementaires",
     "Total des heures complémentaires"},
    {"FicImpVSProfesseurFicheIdentComplementAutreEtab",
     "Complément de service dans un autre établissement"},
    {"FicImpVSProfesseurFicheIdentDateetSignatureChefEtablissement",
     "Date et signature du chef d'établissement"},
    {"FicImpVSProfesseurFicheIdentDateetSignaturedelenseignant",
     "Date et signature de l'enseignant"},
    {"FicAffInfosProfesseurIdentTel1", "Téléphone 1"},
    {"FicAffInfosProfesseurIdentTel2", "Portable"},
    {"FicAffInfosProfesseurIdentDateNaissance", "Date de naissance"},
    {"FicAffInfosProfesseurIdentLieuNaissance", "Lieu de naissance"},
    {"FicAffInfosProfesseurIdentDiplome", "Diplôme le plus élevé"},
    {"FicAffInfosProfesseurDateEntreeEchelon", "Date d'entrée dans l'échelon"},
    {"FicAffInfosProfesseurSMS", "Accepte les SMS"},
};

// Only the space character is removed; a text made of blanks comes back empty.
std::string Trim(const std::string& s) {
  const std::size_t d = s.find_first_not_of(' ');
  if (d == std::string::npos) return std::string();
  const std::size_t f = s.find_last_not_of(' ');
  return s.substr(d, f - d + 1);
}

// The texts joined by blanks, each trimmed, the empty ones left out.
std::string Joindre(std::initializer_list<std::string> textes) {
  std::string r;
  for (const std::string& t : textes) {
    const std::string u = Trim(t);
    if (u.empty()) continue;
    // The blank is added only when something precedes it, so {"", " Anne ", "Petit"} gives "Anne
    // Petit" with no blank in front.
    if (!r.empty()) r += ' ';
    r += u;
  }
  return r;
}

// Appends lines to a vector that belongs to the caller and must outlive it. It holds no text of
// its own, so a second builder on the same vector simply carries on, as ConstruireLignes does for
// the blank lines.
struct TConstructeur {
  std::vector<TLigneEtatService>& Lignes;
  std::uint32_t Suivant = 1;

  TLigneEtatService& Ligne(std::uint8_t genre) {
    TLigneEtatService l;
    // The number follows that of the last line present, so numbering runs on from one teacher to
    // the next and from one builder to another.
    l.Numero = Lignes.empty() ? 1 : Lignes.back().Numero + 1;
    l.Genre = genre;
    Lignes.push_back(std::move(l));
    // The reference is good only until the next line is added, as the vector may then move its
    // elements. The calls below use it at once, to set a colour or a mark.
    return Lignes.back();
  }
  TLigneEtatService& Ligne(std::uint8_t genre,
                           std::initializer_list<std::pair<int, std::string>> cellules) {
    TLigneEtatService& l = Ligne(genre);
    // Each pair is a cell number and its text, cut to 100 characters at most. Cells not named keep
    // their initial content.
    for (const auto& [c, t] : cellules) l.Cellule(c) = t.substr(0, std::min<std::size_t>(t.size(), 100));
    return l;
  }
  void Blanc() { Ligne(GenreBlanc); }
};

std::string K(const char* cle) { return Traduire(cle); }

std::string TexteSupport(std::uint8_t support) {
  switch (support) {
    case 0: return "Principal";
    case 1: return "Secondaire";
    case 2: return "Gelé";
    default: return "??";
  }
}

}  // namespace

// The position of each option is the storage format: DeOctets must list the same options in the
// same order, or a saved choice would come back as another one.
std::array<std::uint8_t, 11> TOptions::Octets() const {
  return {Telephone1, Telephone2, DateNaissance, LieuNaissance, NoInsee,  Diplome,
          NoteInspection, DateEntreeEchelon, Commentaire, Complement, Signature};
}

TOptions TOptions::DeOctets(const std::array<std::uint8_t, 11>& o) {
  TOptions r;
  // The byte at index 3 sets LieuNaissance, as in Octets. Any value other than 0 counts as true,
  // so a byte of 2 is written back as 1. The table needs as many pointers as there are bytes,
  // since the loop runs over the bytes.
  bool* champs[] = {&r.Telephone1,     &r.Telephone2,        &r.DateNaissance, &r.LieuNaissance,
                    &r.NoInsee,        &r.Diplome,           &r.NoteInspection, &r.DateEntreeEchelon,
                    &r.Commentaire,    &r.Complement,        &r.Signature};
  for (std::size_t i = 0; i < o.size(); ++i) *champs[i] = o[i] != 0;
  return r;
}

TOptions OptionsParDefaut(std::uint32_t professeur) {
  TOptions o;
  TGardePosition gp(WinProfesseur::Unite());
  TGardePosition gi(WinInfosProfesseur::Unite());
  // With no teacher, or one that cannot be found, the options keep their initial values.
  if (professeur == 0 || !WinProfesseur::AllerAuProfesseur(professeur)) return o;
  const TProfesseur p = *WinProfesseur::Unite().Tampon();
  // Proposes each option according to whether the teacher has something to show for it. The
  // additional record may be missing: its empty copy then leaves both telephone options off.
  TInfosProfesseur i{};
  if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur))
    i = *WinInfosProfesseur::Unite().Tampon();
  o.Telephone1 = !i.NumeroTel1.empty();
  o.Telephone2 = !i.NumeroTel2.empty();
  o.DateNaissance = !WinProfesseur::TexteDateNaissanceProfesseurCourant().empty();
  o.LieuNaissance = !p.LieuNaissance.empty();
  o.NoInsee = !p.NumeroInsee.empty();
  o.Diplome = !p.Diplome.empty();
  o.NoteInspection = std::to_string(p.NoteInspection) != "0";
  o.DateEntreeEchelon = !WinProfesseur::TexteDateEntreeEchelonProfesseurCourant().empty();
  o.Commentaire = !p.Commentaire.empty();
  o.Complement = p.DureeComplementaireService != 0;
  // The signature does not depend on the data and is proposed for any teacher found.
  o.Signature = true;
  return o;
}

int LignesCadreEnseignant(const TOptions& o) {
  // The 10 lines are the five pairs of labels and values present in each statement, without the
  // title of the frame. A diploma adds one pair, and birth date, birth place and INSEE number
  // share another, so the result is 10, 12 or 14. The conditions must stay those of
  // AjouterLignesProfesseur.
  int n = 10;
  if (o.Diplome) n += 2;
  if (o.DateNaissance || o.LieuNaissance || o.NoInsee) n += 2;
  return n;
}

// Two pairs of labels and values, and a third for the comment; the title is not counted here
// either.
int LignesCadrePoste(const TOptions& o) { return o.Commentaire ? 6 : 4; }

void AjouterLignesProfesseur(std::uint32_t professeur, const TContexte& contexte,
                             std::vector<TLigneEtatService>& lignes) {
  const TOptions& o = contexte.Options;
  TGardePosition gp(WinProfesseur::Unite());
  TGardePosition gi(WinInfosProfesseur::Unite());
  TGardePosition ge(WinEtablissement::Unite());
  // An unknown teacher adds no line at all, which ConstruireLignes relies on to avoid giving it a
  // page.
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return;
  const E::TEnseignement ens = E::CalculerEnseignement(professeur);
  // The teacher is made current again because the calculation of the teaching may have moved the
  // position, and the texts below are read from the current record.
  WinProfesseur::AllerAuProfesseur(professeur);
  const TProfesseur p = *WinProfesseur::Unite().Tampon();
  // The texts on grade, posting and inspection read the current additional record, so it has to be
  // placed before they are called. Without a buffer, an empty copy is used for the fields read
  // directly.
  WinInfosProfesseur::AccederInfosProfesseurCourant();
  const TInfosProfesseur* pi = WinInfosProfesseur::Unite().Tampon();
  const TInfosProfesseur i = pi ? *pi : TInfosProfesseur{};
  // Stays empty when there is no main establishment; its cells are then blank and the statement is
  // still built.
  TEtablissement etb{};
  if (WinEtablissement::AllerALEtablissementPrincipal())
    if (const TEtablissement* t = WinEtablissement::Unite().Tampon()) etb = *t;

  const std::string nom = Joindre({WinProfesseur::CiviliteProfesseurCourant(), p.Prenom.str(),
                                   p.Nom.str()});
  int an = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, an, mois, jour);
  // The school year is named after the year of its first day: a start on 1 September 2024 gives
  // "2024/2025".
  const std::string annee = std::to_string(an) + "/" + std::to_string(an + 1);
  // The two total lines share this background: a plain grey in black and white, otherwise a colour
  // of the current set.
  const TCouleur fondTotal =
      contexte.NoirEtBlanc ? 0xC0C0C0u : XeConstantes::JeuCouleurs(0).Couleurs[6];

  TConstructeur b{lignes};
  b.Ligne(0, {{1, K("FicImpVSProfesseurFicheIdentETATDESSERVICESDE") + " " + nom}});
  b.Blanc();
  b.Ligne(1, {{1, K("FicImpVSProfesseurFicheIdentANNEESCOLAIRE") + " " + annee}});
  b.Blanc();
  b.Ligne(2, {{1, K("FicImpVSProfesseurFicheIdentETABLISSEMENT")}});
  // From here to the teaching rows, the kind of a value line is that of its label line plus 15:
  // labels 4 go with values 19, labels 16 with rows 31. The cell numbers of a pair match too,
  // which puts each value under its label.
  b.Ligne(4, {{3, K("FicImpVSProfesseurFicheIdentAnneescolaireMin")},
              {7, K("FicImpVSProfesseurFicheIdentCode")},
              {11, K("FicImpVSProfesseurFicheIdentEtablissementMin")}});
  b.Ligne(19, {{3, annee}, {7, etb.NumeroRNE.str()}, {11, etb.Nom.str()}});
  b.Ligne(5, {{3, K("FicImpVSProfesseurFicheIdentTelephone")},
              {7, K("FicImpVSProfesseurFicheIdentAdresse")}});
  b.Ligne(20, {{3, etb.TelSecretariat.str()},
               {7, Joindre({etb.Adresse.str(), etb.CP.str(), etb.Ville.str()})}});
  b.Blanc();
  b.Ligne(2, {{1, K("FicImpVSProfesseurFicheIdentENSEIGNANT")}});
  // The label of the maiden name is left out with its value, so that no heading stands over an
  // empty cell.
  b.Ligne(6, {{3, K("FicImpVSProfesseurFicheIdentCivilitéNomPrenom")},
              {12, i.NomJeuneFille.empty() ? std::string()
                                           : K("FicImpVSProfesseurFicheIdentNomdejeunefille")}});
  b.Ligne(21, {{3, nom}, {12, i.NomJeuneFille.str()}});
  b.Ligne(7, {{3, K("FicImpVSProfesseurFicheIdentAdresse")},
              {12, K("FicAffInfosProfesseurIdentTel1")},
              {15, K("FicAffInfosProfesseurIdentTel2")}});
  // The mark is set on the line just added, through the reference returned, before another line
  // can make it invalid.
  b.Ligne(22, {{3, Joindre({i.Adresse.str(), i.CodePostal.str(), i.Ville.str()})},
               {12, i.NumeroTel1.str()},
               {15, i.NumeroTel2.str()}})
      .AccepteSMS = p.AccepteSMS;
  // One of the three options is enough to add the pair, and all three cells are then filled,
  // whatever the other two say. The choice among them is not made here.
  if (o.DateNaissance || o.LieuNaissance || o.NoInsee) {
    b.Ligne(8, {{3, K("FicAffInfosProfesseurIdentDateNaissance")},
                {6, K("FicAffInfosProfesseurIdentLieuNaissance")},
                {12, K("FicImpVSProfesseurFicheIdentNumeroINSEE")}});
    b.Ligne(23, {{3, WinProfesseur::TexteDateNaissanceProfesseurCourant()},
                 {6, p.LieuNaissance.str()},
                 {12, p.NumeroInsee.str()}});
  }
  if (o.Diplome) {
    b.Ligne(9, {{3, K("FicAffInfosProfesseurIdentDiplome")}});
    b.Ligne(24, {{3, p.Diplome.str()}});
  }
  b.Ligne(10, {{3, K("FicImpVSProfesseurFicheIdentDisciplinederecrutement")},
               {12, K("FicImpVSProfesseurFicheIdentDatedederniereinspection")},
               {14, K("FicImpVSProfesseurFicheIdentNoteInspection")},
               {15, K("FicImpVSProfesseurFicheIdentInspecteur")}});
  b.Ligne(25, {{3, WinInfosProfesseur::TexteDisciplineInfosProfesseurCourant()},
               {12, WinInfosProfesseur::TexteDateInspectionInfosProfesseurCourant()},
               {14, std::to_string(p.NoteInspection)}});
  b.Ligne(11, {{3, K("FicImpVSProfesseurFicheIdentDatedaffectation")},
               {5, K("FicImpVSProfesseurFicheIdentModalitedaffectation")},
               {12, K("FicImpVSProfesseurFicheIdentModalitedeservice")}});
  b.Ligne(26, {{3, WinInfosProfesseur::TexteDateAffectationInfosProfesseurCourant()},
               {5, WinInfosProfesseur::LibelleModaliteAffectationInfosProfesseurCourant()},
               {12, WinInfosProfesseur::LibelleModaliteServiceInfosProfesseurCourant()}});
  // Cell 14 holds the echelon in both cases. Cell 12 holds the date of entry into the echelon when
  // that option is set, and otherwise the echelon, under the matching label.
  const std::string echelon = WinInfosProfesseur::TexteEchelonGradeInfosProfesseurCourant();
  b.Ligne(12, {{3, K("FicImpVSProfesseurFicheIdentDatedentreeengrade")},
               {5, K("FicImpVSProfesseurFicheIdentGrade")},
               {12, o.DateEntreeEchelon ? K("FicAffInfosProfesseurDateEntreeEchelon")
                                        : K("FicImpVSProfesseurFicheIdentEchelon")},
               {14, K("FicImpVSProfesseurFicheIdentEchelon")}});
  b.Ligne(27, {{3, WinInfosProfesseur::TexteDateGradeInfosProfesseurCourant()},
               {5, WinInfosProfesseur::LibelleGradeInfosProfesseurCourant()},
               {12, o.DateEntreeEchelon ? WinProfesseur::TexteDateEntreeEchelonProfesseurCourant()
                                        : echelon},
               {14, echelon}});
  b.Blanc();
  b.Ligne(2, {{1, K("FicImpVSProfesseurFicheIdentPOSTE")}});
  b.Ligne(13, {{3, K("FicImpVSProfesseurFicheIdentDiscipline")},
               {9, K("FicImpVSProfesseurFicheIdentFonction")}});
  b.Ligne(28, {{3, WinDiscipline::NomEtLibelleDiscipline(p.Discipline, "   ")},
               {9, WinInfosProfesseur::LibelleFonctionProfInfosProfesseurCourant()}});
  std::string support = TexteSupport(i.Support);
  // The nature is added only when there is one, so the cell reads "Principal" alone or "Principal
  // / " followed by the label of the nature.
  if (i.NatureSupport != 0) {
    support += " / ";
    support += WinInfosProfesseur::LibelleNatureSupportInfosProfesseurCourant();
  }
  b.Ligne(14, {{3, K("FicImpVSProfesseurFicheIdentSupportStatut/Nature")},
               {9, K("FicImpVSProfesseurFicheIdentStatut")},
               {15, K("FicImpVSProfesseurFicheIdentApport")}});
  b.Ligne(29, {{3, support},
               {9, WinProfesseur::StatutProfesseurCourant()},
               {15, WinProfesseur::TexteQuotiteServiceProfesseurCourant()}});
  if (o.Commentaire) {
    b.Ligne(15, {{3, K("FicImpVSProfesseurFicheIdentPosteCommentaire")}});
    b.Ligne(30, {{3, p.Commentaire.str()}});
  }
  b.Blanc();
  b.Ligne(2, {{1, K("FicImpVSProfesseurFicheIdentSERVICEDENSEIGNEMENT")}});
  b.Ligne(16, {{2, K("FicImpVSProfesseurFicheIdentCode")},
               {5, K("FicImpVSProfesseurFicheIdentMatière")},
               {10, K("FicImpVSProfesseurFicheIdentClasse/Gr.")},
               {15, K("FicImpVSProfesseurFicheIdentEff")},
               {16, K("FicImpVSProfesseurFicheIdentHens")},
               {17, K("FicImpVSProfesseurFicheIdentTaux")},
               {18, K("FicImpVSProfesseurFicheIdentHPond")}});
  for (const E::TLigneDetailHeures& l : ens.Lignes) {
    // Emptied at each turn, so that a subject that cannot be read does not show the code and label
    // of the row before.
    TMatiere m{};
    WinMatiere::Unite().CopierArticle(l.Matiere, &m);
    b.Ligne(31, {{2, m.Code.str()},
                 {5, m.Libelle.str()},
                 {10, l.Libelle.substr(0, std::min<std::size_t>(l.Libelle.size(), 100))},
                 {15, std::to_string(l.Effectif)},
                 {16, E::TexteDureeSecondes(l.Heures)},
                 {17, E::TexteTaux(l)},
                 {18, E::TexteHeuresPonderation(l)}});
  }
  // The totals come from the calculation made at the start and not from the rows, whose texts are
  // already formatted.
  b.Ligne(32, {{2, K("FicImpVSProfesseurFicheIdentTotalDesHeuresDEnseignement")},
               {16, E::TexteDureeSecondes(ens.TotalHeures)},
               {18, E::TexteDureeSecondes(ens.TotalPonderation)}})
      .CouleurFond = fondTotal;
  b.Blanc();
  b.Ligne(17, {{2, K("FicImpVSProfesseurFicheIdentActivitescomplementairespersonnelles")},
               {16, K("FicImpVSProfesseurFicheIdentHeures")}});
  // The list holds links, and both the label and the duration are looked up from each. With no
  // activity, the heading and the total still appear.
  for (const std::uint32_t lien : ens.ACP)
    b.Ligne(33, {{2, E::LibelleACP(lien)}, {16, E::TexteDuree(E::DureeACP(lien))}});
  b.Ligne(34, {{2, K("FicImpVSProfesseurFicheIdentTotaldesheurescomplementaires")},
               {16, E::TexteDuree(E::AHEEtDecharge(professeur))}})
      .CouleurFond = fondTotal;
  b.Blanc();
  if (o.Complement) {
    // Uses the same kinds, 17 and 33, as the activities above. AvecComplement is what tells these
    // two lines apart, so it must be set on both.
    b.Ligne(17, {{2, K("FicImpVSProfesseurFicheIdentComplementAutreEtab")},
                 {16, K("FicImpVSProfesseurFicheIdentHeures")}})
        .AvecComplement = true;
    b.Ligne(33, {{2, WinEtablissementVS::NomEtablissementVS(p.EtablissementVS)},
                 {16, E::TexteDuree(p.DureeComplementaireService)}})
        .AvecComplement = true;
    b.Blanc();
  }
  std::string hsa = Traduire("FicAffInfosProfesseurEnseignementHSA");
  hsa += " ,  ";
  hsa += E::TexteDefinitionHSASuite(ens);
  // The label and the definition of the overtime go into one cell, which is cut like the others at
  // 100 characters.
  b.Ligne(18, {{2, hsa}});
  b.Ligne(35, {{2, E::TexteHSA(E::HeuresSupplementaires(professeur))}});
  b.Blanc();
  // The last line has no blank after it: ConstruireLignes adds those needed to end the page.
  b.Ligne(3, {{2, K("FicImpVSProfesseurFicheIdentDateetSignatureChefEtablissement")},
              {12, K("FicImpVSProfesseurFicheIdentDateetSignaturedelenseignant")}});
}

bool ConstruireLignes(const std::vector<std::uint32_t>& professeurs, const TContexte& contexte,
                      std::vector<TLigneEtatService>& lignes) {
  // A page that holds no line could never be filled: nothing is built.
  if (contexte.LignesParPage <= 0) return false;
  // The test above also keeps the remainder below from dividing by zero.
  const auto parPage = static_cast<std::size_t>(contexte.LignesParPage);
  for (const std::uint32_t p : professeurs) {
    // Lines are added after those already present and the vector is never emptied. Since pages are
    // counted from its start, it must come in empty or filled to a whole number of pages for the
    // first teacher to start on a new one.
    const std::size_t avant = lignes.size();
    AjouterLignesProfesseur(p, contexte, lignes);
    if (lignes.size() == avant) continue;
    // With 50 lines to a page, a teacher of 46 lines gets 4 blank ones, and one of exactly 50 gets
    // none. One of 52 goes on to 100.
    TConstructeur b{lignes};
    while (lignes.size() % parPage != 0) b.Blanc();
  }
  return true;
}

// Must run before the lines are built, since the labels are looked up by key at that moment.
void Initialiser() { Traduction::AjouterTextes(TextesEtatService); }

}  // namespace zem::WinImpVSProfesseurFicheIdent
