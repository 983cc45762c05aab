object Form1: TFuzzForm
  Caption = 'Fuzz'
  object Edit1: TEdit
    Text = 'ABC'
    OnChange = Change
    OnKeyPress = KeyPress
  end
  object Button1: TBitBtn
    Kind = bkOK
    OnClick = Click
  end
  object Group: TRadioGroup
    ItemIndex = 1
    Items.Strings = ('a' 'b')
  end
end
